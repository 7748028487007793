#pragma once

#include <functional>
#include <span>

#include "trials/Playtest.h"

namespace quillet {
class Profile;
}

namespace quillet::trials {

// Someone who knows every word and wants to get on. They use the pointer alone, and deal with each
// popup and ad as it comes. Unlike the Autoplayer they take some videos, find their way out of any
// screen, and leave every move in the replay script. When they find no way on to the next level in
// a few minutes, that is a Failure.
class Player {
 public:
  static constexpr double kSecondsPerTurn = 0.25;

  // A slower player takes longer over each word and each card. One who never takes a video meets
  // every ad between levels that the game has to give.
  explicit Player(Playtest& game, double secondsPerTurn = kSecondsPerTurn, bool takesVideos = true)
      : game_(game), secondsPerTurn_(secondsPerTurn), takesVideos_(takesVideos) {}

  void PlayUntil(const std::function<bool()>& goal);
  // Until the wheel of an unfinished level takes a trace.
  void ReachLevel() { PlayUntil(InLevel); }
  void WinLevel();

  // Of the running game.
  static bool InLevel();
  static int LevelsWon();
  static int LevelsWon(const Profile& profile);  // aborted ones are not counted
  static std::vector<std::string> WordsLeft();
  static std::vector<UiItem> Buttons();
  // A Failure unless every balance lies between nothing and what its counter can show.
  static void CheckBalances();

  void Tap(const UiItem& button);

 private:
  bool TapOneOf(std::span<const std::string_view> names);
  void TryAnything();

  Playtest& game_;
  double secondsPerTurn_;
  bool takesVideos_;
};

}  // namespace quillet::trials
