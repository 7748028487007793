#include "support/FlowTest.h"

#include <fstream>
#include <sstream>

#include "foundation/time/TimeSystem.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "menus/tutorials/Tutorial.h"
#include "menus/tutorials/TutorialManager.h"
#include "platform/engine/Resources.h"

namespace quillet {
namespace {

// The buttons that lead on without a video, the most fitting first.
constexpr const char* kWaysOn[] = {"Continue", "Claim", "Collect", "Spin",
                                   "Open",     "No",    "Ok",      "Close"};

void SaveVeteran(int level, const std::function<void(Profile&)>& adjust) {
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
  if (adjust) adjust(*profile);
  profile->Save();
}

}  // namespace

void FlowTest::StartFrom(int level, const std::function<void(Profile&)>& adjust) {
  const Action usual = prepare;
  prepare = [&] {
    if (usual) usual();
    SaveVeteran(level, adjust);
  };
  Start();
  prepare = usual;
}

void FlowTest::StartAtLevel(int level, const std::function<void(Profile&)>& adjust) {
  StartFrom(level, adjust);
  ReachLevel();
}

void FlowTest::SetBehaviour(std::string_view field, Json value) {
  if (behaviour_.IsNull()) {
    std::ostringstream shipped;
    shipped << std::ifstream(Paths::Source("assets/settings/GameBehaviour.json")).rdbuf();
    behaviour_ = Json::Parse(shipped.str());
  }
  behaviour_.Set(field, std::move(value));
  resourceFolder.Write("settings/GameBehaviour.json", behaviour_.Dump());
}

bool FlowTest::TapThrough(const std::function<bool()>& condition) {
  constexpr int kRounds = 240;
  for (int round = 0; round < kRounds; ++round) {
    if (WaitUntil(condition, 0.25)) return true;
    if (Driver::Popups().empty()) continue;
    const auto* way = std::ranges::find_if(kWaysOn, CanTap);
    if (way != std::end(kWaysOn)) driver->Tap(*way);
  }
  return false;
}

int FlowTest::ReachLevel() {
  const auto playing = [] {
    const bool begun = GameController::Initialized || Tutorial::IsTutorialActive(Tutorial::kSwipe);
    return GameController::i() && begun && !LoadingScreenManager::isActive();
  };
  if (!TapThrough(playing))
    throw std::runtime_error("no level began; the scene is " + Driver::Scene());
  return Session().Parameters().ID;
}

void FlowTest::FindAllWords() {
  const std::shared_ptr<LevelSession> session = Flow().CurrentSession;
  for (const WordData& word : std::vector(session->Words())) {
    if (!session->IsGameEnded()) session->CheckWord(word.FullWord(), Player(), -1, -1);
  }
}

void FlowTest::TraceAllWords() {
  const std::shared_ptr<LevelSession> session = Flow().CurrentSession;
  for (const WordData& word : session->Words()) {
    if (word.IsCompleted()) continue;
    if (!TapThrough(Driver::Playable)) throw std::runtime_error("the wheel takes no trace");
    driver->Trace(word.FullWord());
  }
}

std::vector<int> FlowTest::PlayedLevels() {
  std::vector<int> levels;
  for (const LevelProfile& entry : Player().LevelHistory()) levels.push_back(entry.Parameters.ID);
  return levels;
}

bool FlowTest::IsOpen(std::string_view popUp) {
  return std::ranges::count(Driver::Popups(), popUp) > 0;
}

}  // namespace quillet
