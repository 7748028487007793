/*
 * Gets a game past whatever stands before a level and then solves it, by taps and traces sent
 * through the Driver. TapThrough is the loop beneath the rest: ReachLevel runs it until a level
 * has begun, and TraceAllWords before each trace until the wheel takes one. SaveVeteran stands
 * apart, since it writes the profile that the game will start from and so has to run before the
 * game does. Waiting is counted in frames, not in real time.
 */
#include "driver/Autoplayer.h"

#include <fmt/core.h>

#include "foundation/persistence/Profile.h"
#include "foundation/time/TimeSystem.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"
#include "menus/tutorials/Tutorial.h"
#include "menus/tutorials/TutorialManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

// The buttons that lead on without a video, the most fitting first.
constexpr const char* kWaysOn[] = {"Continue", "Claim", "Collect", "Spin", "Open",
                                   "No",       "Ok",    "GotIt",   "Close"};
constexpr int kFramesBetweenTaps = Driver::kFramesPerSecond / 4;
// 3600 frames, a minute of the game's clock.
constexpr int kPatienceFrames = 60 * Driver::kFramesPerSecond;
constexpr int kTracesOfAWord = 20;
constexpr int kFramesBeforeTracingAgain = Driver::kFramesPerSecond / 4;

// Every tutorial but the first is ended by a tap.
bool IsLessonShown() {
  return Tutorial::IsAnyTutorialActive() && !Tutorial::IsTutorialActive(Tutorial::kSwipe);
}

DriverError Stuck(std::string_view what) {
  return DriverError(fmt::format("{}, in scene {} under [{}]", what, Driver::Scene(),
                                 Strings::Join(Driver::Popups(), ", ")));
}

}  // namespace

void Autoplayer::SaveVeteran(int level, const std::function<void(Profile&)>& adjust) {
  const auto profile = std::make_shared<Profile>(GameBehaviour::GetVersionCode());
  profile->NewProfile = false;
  profile->levelCounter = level;
  profile->Level1Choice = SmallPopupResponseEnum::Yes;
  profile->Progression().Starter_Kit_Gotten = true;
  profile->SetLastGivenGiftTime(TimeSystem::CreateFakeGMTTime());
  const auto shipped = Resources::Load<TutorialSettings>(TutorialSettings::kResourceName);
  profile->TutorialsCompleted() = shipped->tutorials.Keys();
  for (int id = 1; id < level; ++id) {
    profile->LevelHistory().emplace_back(1.f, LevelParameters(id, GameFlow::kGameScene, 0), id, 0);
  }
  // Runs last before the save, so it can override anything set above.
  if (adjust) adjust(*profile);
  profile->Save();
}

// A condition that already holds costs no frame. A closed driver runs no frames, yet the count
// still rises, so the loop ends with false.
bool Autoplayer::TapThrough(const std::function<bool()>& condition) {
  for (int frame = 1; !condition(); ++frame) {
    if (frame > kPatienceFrames) return false;
    driver_.Frames();
    // The condition is asked again because the frame just run may have met it, and a tap now would
    // land in what comes after.
    if (frame % kFramesBetweenTaps != 0 || condition()) continue;
    if (Driver::Popups().empty() && !IsLessonShown()) continue;
    // The order of kWaysOn decides, not the place on screen: with both Close and Claim on show,
    // Claim is tapped.
    const auto* way = std::ranges::find_if(
        kWaysOn, [](const char* name) { return Driver::FindButton(name).has_value(); });
    if (way != std::end(kWaysOn)) {
      driver_.Tap(*way);
    } else if (IsLessonShown()) {
      driver_.Tap(Screen::Size() / 2);
    }
  }
  return true;
}

int Autoplayer::ReachLevel() {
  const auto playing = [] {
    // The swipe lesson counts as begun because TapThrough does not tap it away.
    const bool begun = GameController::Initialized || Tutorial::IsTutorialActive(Tutorial::kSwipe);
    return GameController::i() && begun && !LoadingScreenManager::isActive();
  };
  if (!TapThrough(playing)) throw Stuck("No level began");
  return GameFlow::i()->CurrentSession->Parameters().ID;
}

// The first level's lesson takes each word only once its hand shows it: a word that did not count
// is traced again a moment later, as a player who follows the hand would.
void Autoplayer::TraceAllWords() {
  // A shared pointer of its own keeps the session alive if the game replaces CurrentSession
  // meanwhile.
  const std::shared_ptr<LevelSession> session = GameFlow::i()->CurrentSession;
  for (const WordData& word : session->Words()) {
    for (int attempt = 0; !word.IsCompleted(); ++attempt) {
      if (attempt == kTracesOfAWord) throw Stuck("The level takes no " + word.FullWord());
      if (!TapThrough(Driver::Playable)) throw Stuck("The wheel takes no trace");
      driver_.Trace(word.FullWord());
      if (!word.IsCompleted()) driver_.Frames(kFramesBeforeTracingAgain);
    }
  }
}

}  // namespace quillet
