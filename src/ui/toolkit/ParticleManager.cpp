/*
 * Sends batches of pooled coins from one point to another and reports their progress. Managers
 * register by type when created, and GetInstance looks them up. AnimateCoins gives the coins of a
 * call one shared Batch, which counts arrivals, picks those that make a sound and tells when the
 * last is done. Callbacks for the end of a batch wait in the manager and not in the batch.
 */
#include "ui/toolkit/ParticleManager.h"

#include <map>

#include "platform/engine/Log.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

constexpr int kCoinsPerAutoSkip = 6;
constexpr int kFewestCoins = 2;
constexpr float kCoinWorthGrowth = 1.1f;

PerRun<std::map<std::string, Ref<ParticleManager>, std::less<>>> _instances;

}  // namespace

// What the coins of one call share.
struct ParticleManager::Batch {
  int coins = 1;
  std::string soundAlias;
  AnimateCoinsSoundMode soundMode = AnimateCoinsSoundMode::Auto;
  Action onEachAlmostThere;
  Action onFirstDone;
  int almostThere = 0;
  int done = 0;

  // Tells whether the coin at this place in the order of arrival, counted from 0, makes a sound.
  bool Clinks(int coin) const {
    using enum AnimateCoinsSoundMode;
    if (soundAlias.empty()) return false;
    if (soundMode == All) return true;
    // Five coins sound for 0 and 1; a single coin still sounds, thanks to the lower limit of 1.
    if (soundMode == FirstHalfCoins) return coin < std::max(coins / 2, 1);
    // Auto skips more as the batch grows: 12 coins give 2 skips, so 0, 3, 6 and 9 sound. Modes not
    // handled above use their enum value as the number of skips.
    const int skips = soundMode == Auto ? coins / kCoinsPerAutoSkip : static_cast<int>(soundMode);
    return coin % (skips + 1) == 0;
  }

  void OnCoinAlmostThere() {
    if (onEachAlmostThere) onEachAlmostThere();
    // The count must advance for silent coins too, or the pattern would stall.
    if (Clinks(almostThere++)) SoundSystem::Play(soundAlias);
  }
};

ParticleManager* ParticleManager::GetInstance(std::string_view type) {
  const auto found = _instances->find(type);
  return found != _instances->end() ? found->second.Get() : nullptr;
}

bool ParticleManager::CoinsInFlight() {
  const ParticleManager* coins = GetInstance("coins");
  return coins && coins->isPlaying();
}

// Each further coin stands for a tenth more than the one before.
int ParticleManager::AmountOfCoins(int amountGained) {
  int coins = kFewestCoins;
  float worth = 1;
  // Worth is rounded up, so it starts 1, 2, 3, 4. A gain of 5 takes three steps, with totals 1, 3
  // and 6, and gives 5 coins; zero or less gives 2. The 64-bit total leaves room to pass the
  // largest int.
  for (int64_t total = 0; total < amountGained; ++coins) {
    total += static_cast<int64_t>(worth);
    worth = std::ceil(worth * kCoinWorthGrowth);
  }
  return coins;
}

void ParticleManager::OnCreated() {
  (*_instances)[type] = this;
  node().KeepAcrossScenes();
}

void ParticleManager::OnDisabled() {
  // A later manager of the same type replaces the entry, and must not be removed by the one it
  // replaced.
  if (GetInstance(type) == this) _instances->erase(type);
}

void ParticleManager::Initialize(std::shared_ptr<ParticleManagerSettings> settings) {
  settings_ = std::move(settings);
}

MoneyParticle& ParticleManager::GiveMeCoin() {
  // Set before each Take, so a changed original or parent applies from the next coin on.
  coinPool_.original = originalCoin;
  coinPool_.parent = coinsParent ? *coinsParent : node();
  return coinPool_.Take();
}

void ParticleManager::AnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins,
                                   std::string soundAlias, Action firstCoinsCallback,
                                   Action callback, AnimateCoinsSoundMode soundCoinsMode,
                                   float oneCoinAlmosftFinishedAdvance, std::optional<Curve> moveX,
                                   std::optional<Curve> moveY, Action almostFinishedCoins) {
  if (callback) callbacks_.push_back(std::move(callback));
  playing_ = true;
  // Shared by the callbacks of all the coins, so it lives until the last of them lets go. At least
  // one coin flies, even for a count of 0, so the batch can finish.
  const auto batch = std::make_shared<Batch>(
      Batch{std::max(numberOfCoins, 1), std::move(soundAlias), soundCoinsMode,
            std::move(almostFinishedCoins), std::move(firstCoinsCallback)});

  MoneyParticle::Flight flight{
      .startPosition = startPosition,
      .targetPosition = endPosition,
      .force = force,
      .forceTime = forceTime,
      .moveTime = moveTime,
      .curve_x = moveX.value_or(moveCurve_X),
      .curve_y = moveY.value_or(moveCurve_Y),
      .almostFinishCallback = [batch] { batch->OnCoinAlmostThere(); },
      .advanceAlmostFinishedCallback = oneCoinAlmosftFinishedAdvance,
      .callback = [self = Ref(this), batch] { self->OnCoinDone(*batch); },
      .waitOnAir = waitOnAir,
  };
  for (int coin = 0; coin < batch->coins; ++coin) {
    // Spreads the departures evenly: five coins and a forceWait of 1 leave at 0, 0.25, 0.5, 0.75
    // and 1. The lower limit of 1 avoids dividing by zero for a single coin.
    flight.forceWait = forceWait * coin / std::max(batch->coins - 1, 1);
    GiveMeCoin().Animate(flight);
  }
}

void ParticleManager::ForceAnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins,
                                        std::string soundAlias, Action firstCoinsCallback,
                                        Action callback, AnimateCoinsSoundMode soundCoinsMode,
                                        float oneCoinAlmosftFinishedAdvance) {
  // Leaves the curves and the per-coin callback at their defaults.
  AnimateCoins(startPosition, endPosition, numberOfCoins, std::move(soundAlias),
               std::move(firstCoinsCallback), std::move(callback), soundCoinsMode,
               oneCoinAlmosftFinishedAdvance);
}

void ParticleManager::OnCoinDone(Batch& batch) {
  // Guarded, so that one caller's exception cannot keep the others waiting for ever.
  Guarded([&] { CallOnce(batch.onFirstDone); });
  if (++batch.done < batch.coins) return;
  playing_ = false;
  // The list is emptied and playing_ cleared before the callbacks run, so one that starts new
  // coins adds to a fresh list and its playing_ stays true.
  for (const Action& callback : std::exchange(callbacks_, {})) Guarded(callback);
}

}  // namespace quillet
