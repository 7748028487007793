#include "game/GameFlow/LoadingScreenManager.h"

#include "Ads/AdManager.h"
#include "DovrinLocalization/Localization.h"
#include "DovrinLocalization/LocalizationText.h"
#include "game/level/GameController.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Canvas.h"
#include "ui/toolkit/FadePopUp.h"
#include "ui/toolkit/ScreenStill.h"

namespace quillet {
namespace {

constexpr float kSpinDegreesPerSecond = 50;
constexpr float kSecondsPerDot = 0.6f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kLongestAdWait = 4;
constexpr float kLongestStartersWait = 5;

}  // namespace

bool LoadingScreenManager::Covering() {
  if (!isActive()) return false;
  const Ref<LoadingScreenManager> self = FindComponent<LoadingScreenManager>();
  return self && self->myCG->myCG->Alpha() >= 1;
}

bool LoadingScreenManager::HoldsTheOldScreen() {
  if (!isActive()) return false;
  const Ref<LoadingScreenManager> self = FindComponent<LoadingScreenManager>();
  return self && self->still && self->still->node().ActiveInHierarchy();
}

void LoadingScreenManager::SetWaitInterstitial(bool wait) {
  _waitInt = wait;
  if (wait) wasAd = true;
}

void LoadingScreenManager::WaitForOthers_AddStarter(Action act) {
  WaitForOthers_Starter->push_back(std::move(act));
}

void LoadingScreenManager::ShowLoadingVisuals() {
  myCG->SetAlpha(1);
  StopAnimations();
  spinLoading_ = StartRoutine(Spin());
  textLoading_ = StartRoutine(AnimateText());
}

Routine LoadingScreenManager::Spin() {
  while (true) {
    const float turned = iconLoading->Rotation() + kSpinDegreesPerSecond * Time::RealDelta();
    iconLoading->SetRotation(std::fmod(turned, 360.f));
    co_await NextFrame();
  }
}

// The text ends in three dots, which appear one by one.
Routine LoadingScreenManager::AnimateText() {
  const std::string text = Localization::Translate("<LOADING>");
  const size_t length = Unicode::Length(text);
  for (size_t step = 0;; ++step) {
    const size_t hidden = std::min(2 - step % 3, length);
    loadingText->SetText(Unicode::Substring(text, 0, length - hidden));
    co_await RealSeconds(kSecondsPerDot);
  }
}

void LoadingScreenManager::StopAnimations() {
  spinLoading_.Stop();
  textLoading_.Stop();
}

// The old scene goes with the activation of the new one, and its last picture stands in for it
// until the new one is whole.
void LoadingScreenManager::BeforeStart() {
  if (still && !still->node().ActiveSelf()) still->node().SetActive(still->Take());
  wasAd = false;
  _waitInt = false;
  WaitingOthers = false;
}

void LoadingScreenManager::AfterStart(Action Continua) { StartRoutine(Leave(std::move(Continua))); }

// In real time: the new scene may open a popup that stops the game's time, and nobody could answer
// it from under the overlay.
Routine LoadingScreenManager::Leave(Action Continua) {
  co_await WaitForOthers();
  StartRoutine(LetTheStillGo());
  if (wasAd) {
    myCG->SetAlpha(0);
  } else {
    co_await Tween(
        kFadeOutSeconds, [this](float t) { myCG->SetAlpha(1 - t); }, Time::RealDelta);
  }
  StopAnimations();
  Continua();
}

Routine LoadingScreenManager::WaitForOthers() {
  WaitingOthers = true;
  const std::vector<Action> starters = *WaitForOthers_Starter;
  startersAtWork = static_cast<int>(starters.size());
  for (const Action& starter : starters) starter();
  if (std::exchange(*InitInterstitial, false)) ShowInitialAd();

  for (float waited = 0; _waitInt && waited < kLongestAdWait; waited += Time::RealDelta()) {
    co_await NextFrame();
  }
  for (float waited = 0; *startersAtWork > 0 && waited < kLongestStartersWait;
       waited += Time::RealDelta()) {
    co_await NextFrame();
  }
  if (_waitInt) wasAd = false;  // it never came
  _waitInt = false;
  WaitingOthers = false;
}

// In one frame: faded off the new scene, the old one's picture would show the two mixed. A level's
// letters spread out unseen under it, rather than leaving an empty wheel in view for the length of
// their opening; and it goes with the overlay at the latest, when the level goes on.
Routine LoadingScreenManager::LetTheStillGo() {
  if (!still) co_return;
  co_await Until([] { return GameController::NextSceneIsWhole() || !isActive(); });
  still->node().SetActive(false);
}

// The ad layer ends the wait at once when it has no ad to show.
void LoadingScreenManager::ShowInitialAd() {
  if (!AdManager::i()) return;
  _waitInt = true;
  AdManager::i()->ShowInitialDynamicAd([] { _waitInt = false; });
  if (!_waitInt) return;
  wasAd = true;
  GameController::SkipEnterAnim = true;
}

}  // namespace quillet
