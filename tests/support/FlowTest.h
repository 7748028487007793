#pragma once

#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"
#include "support/GameTest.h"

namespace quillet {

// The whole game, for tests that begin in the middle of a player's career or change its rules.
class FlowTest : public GameTest {
 protected:
  // Starts the game from a saved profile that has won every earlier level, and has seen the
  // tutorials, the starter kit and today's gift, with no level in progress. `adjust` may change
  // it first.
  void StartFrom(int level, const std::function<void(Profile&)>& adjust = {});
  // The same, and goes on until that level is being played.
  void StartAtLevel(int level, const std::function<void(Profile&)>& adjust = {});
  // Changes one field of the shipped "GameBehaviour", from the next start on.
  void SetBehaviour(std::string_view field, Json value);

  // Waits until the condition holds, and taps away whatever popup opens meanwhile.
  [[nodiscard]] bool TapThrough(const std::function<bool()>& condition);
  // Taps through until a level is being played, and answers its number.
  int ReachLevel();
  // Hands every word of the level to the word check, without the wheel.
  static void FindAllWords();
  // Traces every word that is still to be found, as a player would.
  void TraceAllWords();

  static GameFlow& Flow() { return *GameFlow::i(); }
  static Profile& Player() { return *Flow().GetProfile(); }
  static LevelSession& Session() { return *Flow().CurrentSession; }
  static std::vector<int> PlayedLevels();
  static bool IsOpen(std::string_view popUp);

 private:
  Json behaviour_;
};

}  // namespace quillet
