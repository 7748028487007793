#include "menus/tutorials/TutorialManager.h"

#include "Ads/AdManager.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"
#include "menus/tutorials/Tutorial.h"
#include "menus/tutorials/TutorialComponent_Focus.h"
#include "ui/toolkit/Fade.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

constexpr float kWaitBeforeTutorial = 0.5f;
constexpr float kWaitBeforeShareTutorial = 3;

bool IsCompleted(std::string_view alias) {
  const Profile* profile = Profile::instance();
  return profile && profile->IsTutorialCompleted(alias);
}

bool CanStart(const Tutorial* tut) {
  return tut && tut->Running() && tut->MainPanel && !tut->isActive();
}

void StartShareTutorial() {
  const Ref<Tutorial> tut = Tutorial::GetTutorial(Tutorial::kShare);
  if (!tut || Tutorial::IsAnyTutorialActive()) return;
  tut->StartTutorial({}, [tut] {
    if (tut && !tut->AutoMarkCompleted) tut->MarkTutorialAsCompleted();
  });
}

}  // namespace

Routine TutorialManager::ShowAll(GCCheckParameters p) {
  for (const auto& [alias, level] : tutorials) {
    if (level != p.LevelID || IsCompleted(alias)) continue;
    const Ref<Tutorial> tut = Tutorial::GetTutorial(alias);
    if (!CanStart(tut)) {
      Trace::LogWarningFormat("TutorialManager: '{}' is missing or cannot start; skipped", alias);
      continue;
    }
    tutorialLaunched = true;
    co_await InitTutorial(tut, nullptr, nullptr);
    // Not its callback: one that is cancelled or taken away must let the level go on too.
    while (tut && tut->Running() && tut->isActive()) co_await NextFrame();
    if (!IsCompleted(alias)) {
      Trace::LogWarningFormat("TutorialManager: '{}' ended without being completed", alias);
    }
  }
  LetTheBoardUp(boardDimmerLeaveSeconds);
  p.Report(tutorialLaunched);
}

bool TutorialManager::TutorialDueAt(int levelID) const {
  return std::ranges::any_of(tutorials, [levelID](const auto& entry) {
    const auto& [alias, level] = entry;
    return level == levelID && !IsCompleted(alias) && CanStart(Tutorial::GetTutorial(alias));
  });
}

bool TutorialManager::ComesAt(int levelID) {
  const TutorialManager* manager = i();
  return manager && manager->TutorialDueAt(levelID);
}

bool TutorialManager::TutorialComesNext() {
  const TutorialManager* manager = i();
  GameController* level = GameController::i();
  return manager && manager->boardDimmer && level && level->currentSession() &&
         manager->TutorialDueAt(level->currentSession()->Parameters().ID);
}

bool TutorialManager::DimTheBoardUntilItsTutorial() {
  if (!TutorialComesNext()) return false;
  TutorialManager& manager = *i();
  manager.holding_ = true;
  manager.boardDimmer->SetAlpha(1);
  manager.boardDimmer->node().SetActive(true);
  return true;
}

// The held dimmer gives way frame by frame as the tutorial's highlight, a shade of its colour,
// comes in over it, so that the two darken the board as the dimmer alone did. Lifting on a clock of
// its own, it ran ahead of the shade in a long frame, and the board lit up for a picture.
Routine TutorialManager::GiveTheBoardTo(Ref<CanvasGroup> shade) {
  if (!std::exchange(holding_, false) || !boardDimmer) co_return;
  const Ref<CanvasGroup> dimmer = boardDimmer;
  const float darkness = boardDimmerDarkness;
  while (dimmer && shade && shade->node().ActiveInHierarchy() && shade->Alpha() < 1) {
    // (1 - alpha * darkness) * (1 - shade * darkness) = 1 - darkness
    const float left = (1 - darkness) / (1 - shade->Alpha() * darkness);
    dimmer->SetAlpha(Clamp01((1 - left) / darkness));
    co_await NextFrame();
  }
  if (dimmer) {
    dimmer->SetAlpha(0);
    dimmer->node().SetActive(false);
  }
}

// Where no highlight comes in over it, the held dimmer lifts on its own.
void TutorialManager::LetTheBoardUp(float seconds) {
  if (!std::exchange(holding_, false) || !boardDimmer) return;
  const Ref<CanvasGroup> dimmer = boardDimmer;
  StartRoutine(FadeGroup(dimmer, dimmer->Alpha(), 0, seconds, [dimmer] {
    if (dimmer) dimmer->node().SetActive(false);
  }));
}

Routine TutorialManager::InitTutorial(Ref<Tutorial> tut, Action act, Action callback) {
  AdManager::Banner_Hide();
  co_await Seconds(kWaitBeforeTutorial);
  // Coins that fly to their counter land before the tutorial dims it under them.
  co_await Until([] { return !ParticleManager::CoinsInFlight(); });
  if (CanStart(tut)) {
    tut->StartTutorial({}, std::move(callback));
    const Ref<TutorialComponent_Focus> focus =
        tut->node().GetInChildren<TutorialComponent_Focus>(Search::kAll);
    if (focus && focus->Masked) {
      StartRoutine(GiveTheBoardTo(focus->Masked));
    } else {
      LetTheBoardUp(boardDimmerLeaveSeconds);
    }
  } else {
    CallOnce(callback);
  }
  CallOnce(act);
}

void testTut::OnStart() {
  if (IsCompleted(Tutorial::kShare)) return;
  StartRoutine(After(Seconds(kWaitBeforeShareTutorial), StartShareTutorial));
}

}  // namespace quillet
