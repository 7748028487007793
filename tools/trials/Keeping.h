#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Json.h"

namespace quillet::trials {

// What a start must find as the last one left it: the profile and the level in play, member by
// member, as they would be saved, less what tells only when it was saved.
class Kept {
 public:
  static Kept Of(const Json& profile, const Json& session);
  static Kept OfRunningGame();  // as the driver's `state` answers them
  static Kept OnDisk();         // as the next start will load them

  bool operator==(const Kept& other) const { return values_ == other.values_; }
  // The members that differ, each with both values, at most `most` of them.
  std::vector<std::string> Differences(const Kept& other, int most = 12) const;
  std::string Text() const;  // for passing between processes
  static Kept FromText(std::string_view text);

 private:
  void Add(const std::string& path, const Json& value);

  std::map<std::string, std::string> values_;
};

// Runs a part of a case in a process forked from this one, and answers the text that it answers.
// The part's failure is this one's. Mesa's threads do not survive a fork, so a case's own process
// plays no game when it forks: every start goes into a part of its own.
std::string InOwnProcess(const std::function<std::string()>& part);

}  // namespace quillet::trials
