#include "menus/tutorials/TutorialManager.h"

#include "Ads/AdManager.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "menus/tutorials/Tutorial.h"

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
  p.Report(tutorialLaunched);
}

Routine TutorialManager::InitTutorial(Ref<Tutorial> tut, Action act, Action callback) {
  AdManager::Banner_Hide();
  co_await Seconds(kWaitBeforeTutorial);
  if (CanStart(tut)) {
    tut->StartTutorial({}, std::move(callback));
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
