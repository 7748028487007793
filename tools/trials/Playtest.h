#pragma once

#include <fmt/core.h>

#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "driver/Driver.h"

namespace quillet::trials {

// What a trial throws when something that must hold does not.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
  if (!holds) throw Failure(fmt::format(complaint, std::forward<Args>(args)...));
}

// One player's game through any number of starts, in a folder of its own. It is played by the
// driver's commands, and each goes into a shell script first, so that even a crash can be replayed.
class Playtest {
 public:
  static constexpr char kReplayScript[] = "replay.sh";

  Playtest(std::string folder, uint64_t seed);

  // Before the first start: a saved profile that has won every earlier level.
  void SkipToLevel(int level);
  void Set(std::string_view key, std::string_view value);  // a host setting, for later starts too
  void SetSize(Vec2 size) { options_.size = size; }        // of the window, from the next start
  void SetRemoteValues(const Json& values);

  void Start();  // cuts the power first, if the game is running
  void CutPower();
  // Ends this process at once, with no notice to the game, as a kill would.
  [[noreturn]] void KillProcess();
  // The device's clock, in the running game; and where the next start sets it, to the second.
  DateTime Now();
  void StartAt(DateTime now);
  bool Running() const { return driver_ && !driver_->Closed(); }
  // Answers whether the command could be carried out.
  template <class... Args>
  bool Do(fmt::format_string<Args...> command, Args&&... args) {
    return Run(fmt::format(command, std::forward<Args>(args)...));
  }

  // The errors that the game has reported and the exceptions that it let go, since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  void RequireNoErrors();

  // The trial's own chance, which leaves the game's alone.
  int Roll(int sides) { return static_cast<int>(chance_() % sides); }
  const auto& Pick(const auto& choices) { return choices[Roll(std::ssize(choices))]; }

  const std::string& Folder() const { return folder_; }
  const std::string& DataFolder() const { return options_.dataFolder; }

  // Runs at each start, when the services are in place and none of the game has run.
  Action prepare;
  // Is handed each frame after the first of every start, and must run it.
  std::function<void(const Action& runFrame)> aroundFrame;

 private:
  bool Run(const std::string& command);
  void WatchForErrors();

  std::string folder_;
  Options options_;
  Json settings_ = Json::Object();
  std::mt19937_64 chance_;
  std::ofstream script_;
  std::vector<std::string> errors_;
  std::optional<Driver> driver_;
};

}  // namespace quillet::trials
