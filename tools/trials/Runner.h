#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>

#include "trials/Trials.h"

namespace quillet::trials {

// Runs cases side by side, each in a process group of its own, so that a crash or a hang is one
// failure among the others. A case that runs out of time is ended with every process that it
// started, and so is whatever a case leaves behind. A case that fails keeps its folder.
class Runner {
 public:
  Runner(int jobs, double secondsPerCase);

  void Launch(const Case& each, uint64_t seed);  // waits for a free place first
  // Waits for the rest, and answers whether there were cases and all passed.
  bool Finish();

 private:
  using SteadyClock = std::chrono::steady_clock;
  struct Running {
    std::string name;
    std::string folder;
    uint64_t seed;
    SteadyClock::time_point deadline;
    bool outOfTime = false;
  };

  void AwaitOne();
  void EndOverdue();
  void Ended(pid_t child, int status);

  int jobs_;
  double secondsPerCase_;
  std::map<pid_t, Running> running_;
  int passed_ = 0;
  int failed_ = 0;
};

// For a case: forks a process that dies with its parent, as every process of a case should.
pid_t ForkOwned();

}  // namespace quillet::trials
