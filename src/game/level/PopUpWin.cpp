#include "game/level/PopUpWin.h"

#include "Ads/AdManager.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/GameController.h"
#include "meta/progression/UIProgressionSystem.h"
#include "meta/streak/StreakManager.h"
#include "meta/streak/StreakMarkerPanel.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/FadePopUp.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

// Seconds after the opening.
constexpr float kCelebrateAt = 0.4f;
constexpr float kFadedInAt = 0.5f;
constexpr float kExperienceAt = 1.5f;
constexpr float kCloseAt = 4;
constexpr float kCloseWithStreakAt = 5.5f;

constexpr int kExperienceParticles = 6;

}  // namespace

int PopUpWin::levelID() {
  const int last = GameController::LastIDLevel;
  return last > 0 ? last : Profile::TotalLevelID();
}

bool PopUpWin::isStreak() {
  return GameFlow::i()->GetProfile()->Progression().Unlock_Streak &&
         levelID() > RemoteConfigManager::ProgressionSettings().PROGLVL_STREAK_POPUP;
}

void PopUpWin::InitializePopUp() {
  clickable_ = false;
  AdManager::Banner_Hide();
  const bool streak = isStreak();
  winTextGO->SetActive(!streak);
  streakMarkerPanel->node().SetActive(streak);
  if (streak) {
    StreakManager::SetStreak(StreakManager::kOneStepUp);
    streakMarkerPanel->Initialize();
  }

  for (CanvasGroup* left : {contentCG.Get(), landscapeCG.Get()}) {
    if (left) left->SetAlpha(1);  // as the last leave onto a board left them
  }
  if (_fadePopUp) _fadePopUp->FadeTo(0, 1, kFadedInAt);
  StartRoutine(
      After(Seconds(kCelebrateAt), [this, streak] { Celebrate(streak ? "Show_Streak" : "Show"); }));
  StartRoutine(After(Seconds(kExperienceAt), [this] { SendExperience(); }));
  StartRoutine(
      After(Seconds(streak ? kCloseWithStreakAt : kCloseAt), [this] { ContinueLevelClicked(); }));
}

void PopUpWin::Celebrate(const char* clip) {
  clickable_ = true;
  _animator->Play(clip);  // first, because it may move the particles' origin
  _endGameParticles->SetActive(true);
  SoundSystem::Play("WinGame");
}

void PopUpWin::SendExperience() {
  const auto announceArrival = [] { GEvent_PopUpWin_ParticleFinish{}.FireEvent(); };
  ParticleManager* sparks = ParticleManager::GetInstance("exp");
  if (!sparks) return announceArrival();
  const Vec2 rankBar = UIProgressionSystem::GetLevelPosition();
  sparks->AnimateCoins(ParticlesOrigin->WorldPosition(), rankBar, kExperienceParticles, "Exp",
                       announceArrival);
}

void PopUpWin::ContinueLevelClicked() {
  if (!std::exchange(clickable_, false)) return;
  // The rank's card opens over this popup as soon as it hears of the close, on its own dimmed
  // landscape: so a still of this popup, taken before, fades away onto the card's dimmer, and the
  // card comes in once it has gone.
  const bool rankComes = *GameController::isNewRank;
  if (rankComes) PopUpForegroundCanvas::HandOverToTheNextCard();
  GEvent_PopUpWin_Closed{}.FireEvent("PopUpWin: Clicked");
  // The still stands in for this popup as it fades: left to fade under it, the two cards would
  // both be open.
  if (rankComes) return Hide();
  if (Scenes::Loading()) {
    StartRoutine(FadeAwayOntoTheNextScene());
    return;
  }
  FadeAway();
}

// Going on has begun to bring the next scene in behind the popup, which stays until the next board
// stands whole behind it: leaving sooner, it would show the bare landscape between the two, or an
// empty wheel.
Routine PopUpWin::FadeAwayOntoTheNextScene() {
  co_await GameController::LeaveOntoTheNextBoard(_fadePopUp ? _fadePopUp->myCG : Ref<CanvasGroup>{},
                                                 contentCG, landscapeCG);
  Hide();
}

void PopUpWin::ClosePopUp() {
  if (_fadePopUp && std::exchange(clickable_, false)) FadeAway();
}

void PopUpWin::FadeAway() {
  if (!_fadePopUp) return Hide();
  _fadePopUp->FadeTo(1, 0, _timeToFade, [this] { Hide(); });
}

void PopUpWin::Hide() {
  _endGameParticles->SetActive(false);
  node().SetActive(false);
}

}  // namespace quillet
