/*
 * Spreads a seed over a table of 55 numbers, mixes them, and then makes each draw by subtracting
 * one entry from another and storing the result back. Entries stay from 0 up to kModulus - 1. The
 * constants and the order of the steps decide the whole sequence, so changing either changes what
 * a saved seed reproduces. The set of drawn seeds is shared by all generators.
 */
#include "foundation/utils/OstrelRandom.h"

#include <cstdlib>
#include <limits>
#include <set>

#include "platform/engine/Random.h"

namespace quillet {
namespace {

constexpr int64_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int64_t kGoldenSeed = 161803398;
constexpr int kSeedLimit = 999999999;
constexpr int kWarmUpRounds = 4;

PerRun<std::set<int>> dontRepeatSeeds;

// The % operator keeps the sign of a negative difference, hence the second round: 3 - 5 gives -2
// and then 2147483645.
int64_t Difference(int64_t a, int64_t b) { return ((a - b) % kModulus + kModulus) % kModulus; }

int DrawSeed() {
  int seed = OstrelRandom::RandomSeed();
  // insert() reports whether the seed was new. Seeds passed to the constructor do not enter this
  // set.
  while (OstrelRandom::ActivateDontRepeat && !dontRepeatSeeds->insert(seed).second) {
    seed = OstrelRandom::RandomSeed();
  }
  return seed;
}

}  // namespace

int OstrelRandom::RandomSeed() { return Random::Range(0, kSeedLimit); }
void OstrelRandom::ResetRepeat() { dontRepeatSeeds->clear(); }
int OstrelRandom::RepeatsAmount() { return static_cast<int>(dontRepeatSeeds->size()); }

OstrelRandom::OstrelRandom(int seed) : Seed(seed != 0 ? seed : DrawSeed()) {
  // Widened before abs(), since INT_MIN has no positive counterpart in int.
  int64_t previous = table_[kLag] = Difference(kGoldenSeed, std::abs(int64_t{Seed}));
  int64_t current = 1;
  for (size_t i = 1; i < kLag; ++i) {
    // 21 and 55 share no factor, so the slots 21, 42, 8 and so on are each filled once, from 1 to
    // 54. Slot 55 was set above.
    table_[21 * i % kLag] = current;
    current = Difference(std::exchange(previous, current), current);
  }
  for (int round = 0; round < kWarmUpRounds; ++round) {
    for (size_t i = 1; i <= kLag; ++i)
      table_[i] = Difference(table_[i], table_[1 + (i + 30) % kLag]);
  }
}

int64_t OstrelRandom::NextSample() {
  next_ = next_ % kLag + 1;
  // Both indices run from 1 to 55 and start over, so their distance round the table is constant.
  // The first draw uses entries 1 and 22.
  partner_ = partner_ % kLag + 1;
  return table_[next_] = Difference(table_[next_], table_[partner_]);
}

int OstrelRandom::Range(int min, int max) {
  // The fraction stays below 1, which keeps max out: for Range(3, 7), a fraction of 0.5 gives 3 +
  // 2 = 5.
  const double fraction = static_cast<double>(NextSample()) / kModulus;
  const auto span = static_cast<double>(std::max<int64_t>(int64_t{max} - min, 0));
  return static_cast<int>(min + static_cast<int64_t>(fraction * span));
}

}  // namespace quillet
