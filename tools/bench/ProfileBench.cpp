#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "foundation/persistence/Profile.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"

namespace quillet {

namespace {

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// An engine whose data folder holds a profile with a long history. Its files are flushed to the
// disk as the game's are, and the time spent in the flushes is counted apart.
class LongProfile {
 public:
  explicit LongProfile(int levels) {
    std::filesystem::create_directories(folder_);
    ProvideService<Clock>(std::make_shared<SystemClock>());
    files_->beforeStep = [this](DiskFiles::Step step, const std::string&) { Begin(step); };
    ProvideService<Files>(files_);
    const PuzzleParameters puzzle{1, {"PLANET", "PLANE", "PLANT", "PANEL", "LEAP", "TALE", "PEN"}};
    for (int id = 1; id <= levels; ++id) {
      profile->LevelHistory().emplace_back(1, LevelParameters({.ID = id}, puzzle), id, 0);
    }
    profile->Save();
  }
  ~LongProfile() { std::filesystem::remove_all(folder_); }

  // Answers the milliseconds that it waited for the disk's flushes.
  double Save() {
    flushMilliseconds_ = 0;
    profile->Save();
    Begin(DiskFiles::Step::kRead);
    return flushMilliseconds_;
  }

  const std::shared_ptr<Profile> profile = std::make_shared<Profile>();

 private:
  // A flush lasts from its step to the next one, or to the end of the save.
  void Begin(DiskFiles::Step step) {
    if (flushing_) flushMilliseconds_ += MillisecondsSince(stepStart_);
    flushing_ = step == DiskFiles::Step::kFlush || step == DiskFiles::Step::kFlushFolder;
    stepStart_ = SteadyClock::now();
  }

  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("quillet-bench-" + std::to_string(getpid()));
  Engine engine_;
  std::shared_ptr<DiskFiles> files_ = std::make_shared<DiskFiles>(folder_, /*flush=*/true);
  bool flushing_ = false;
  SteadyClock::time_point stepStart_;
  double flushMilliseconds_ = 0;
};

// The time is the save's, less its waits for the flushes, which are counted apart.
void ProfileSave(benchmark::State& state) {
  LongProfile saved(state.range());
  std::vector<double> flushes;
  for (auto _ : state) {
    const auto start = SteadyClock::now();
    flushes.push_back(saved.Save());
    state.SetIterationTime((MillisecondsSince(start) - flushes.back()) / 1000);
  }
  std::ranges::sort(flushes);
  state.counters["flush_median_ms"] = flushes[flushes.size() / 2];
  state.counters["flush_worst_ms"] = flushes.back();
}
BENCHMARK(ProfileSave)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

void ProfileLoad(benchmark::State& state) {
  const LongProfile saved(state.range());
  for (auto _ : state) {
    if (std::ssize(std::make_shared<Profile>()->Load()->LevelHistory()) != state.range()) {
      state.SkipWithError("The history did not come back");
      break;
    }
  }
}
BENCHMARK(ProfileLoad)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace quillet
