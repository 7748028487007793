/*
 * Starts the game in the middle of a career and plays on from there. The saved profile is written
 * from the prepare hook, before the game can read it, and changed rules go into a file in the
 * resource folder. Tapping and tracing are done by a short-lived Autoplayer on the current driver,
 * so the game must be running by then.
 */
#include "support/FlowTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/Autoplayer.h"

namespace quillet {

void FlowTest::StartFrom(int level, const std::function<void(Profile&)>& adjust) {
  const Action usual = prepare;
  prepare = [&] {
    // A level left in progress by an earlier start would be resumed in place of this one.
    for (const char* file : {"SessionFile.dat", "temp_SessionFile.dat"}) {
      std::filesystem::remove(dataFolder / file);
    }
    if (usual) usual();
    Autoplayer::SaveVeteran(level, adjust);
  };
  Start();
  // The temporary hook refers to this call's arguments and must not outlive it. Putting the old
  // one back also lets a later Restart keep the player's progress.
  prepare = usual;
}

void FlowTest::StartAtLevel(int level, const std::function<void(Profile&)>& adjust) {
  StartFrom(level, adjust);
  ReachLevel();
}

void FlowTest::SetBehaviour(std::string_view field, Json value) {
  // The shipped file is read only once, so a second call adds to the first change and does not
  // undo it.
  if (behaviour_.IsNull()) {
    std::ostringstream shipped;
    shipped << std::ifstream(Paths::Source("assets/settings/GameBehaviour.json")).rdbuf();
    behaviour_ = Json::Parse(shipped.str());
  }
  behaviour_.Set(field, std::move(value));
  resourceFolder.Write("settings/GameBehaviour.json", behaviour_.Dump());
}

bool FlowTest::TapThrough(const std::function<bool()>& condition) {
  return Autoplayer(*driver).TapThrough(condition);
}

int FlowTest::ReachLevel() { return Autoplayer(*driver).ReachLevel(); }

void FlowTest::FindAllWords() {
  const std::shared_ptr<LevelSession> session = Flow().CurrentSession;
  // The loop runs over a copy of the words, so the list may change during a check. The last word
  // may end the game, and nothing is handed in after that.
  for (const WordData& word : std::vector(session->Words())) {
    if (!session->IsGameEnded()) session->CheckWord(word.FullWord(), Player(), -1, -1);
  }
}

void FlowTest::TraceAllWords() { Autoplayer(*driver).TraceAllWords(); }

std::vector<int> FlowTest::PlayedLevels() {
  std::vector<int> levels;
  for (const LevelProfile& entry : Player().LevelHistory()) levels.push_back(entry.Parameters.ID);
  return levels;
}

bool FlowTest::IsOpen(std::string_view popUp) {
  return std::ranges::count(OpenPopUps(), popUp) > 0;
}

}  // namespace quillet
