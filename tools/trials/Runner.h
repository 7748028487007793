#pragma once

#include <sys/types.h>

#include <map>
#include <string>

#include "trials/Trials.h"

namespace quillet::trials {

// Runs cases side by side, each in a process of its own, so that a crash or a hang is one failure
// among the others. A case that fails keeps its folder.
class Runner {
 public:
  Runner(int jobs, int secondsPerCase) : jobs_(jobs), secondsPerCase_(secondsPerCase) {}

  void Launch(const Case& each, uint64_t seed);  // waits for a free place first
  // Waits for the rest, and answers whether there were cases and all passed.
  bool Finish();

 private:
  struct Running {
    std::string name;
    std::string folder;
  };

  void AwaitOne();

  int jobs_;
  int secondsPerCase_;
  std::map<pid_t, Running> running_;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace quillet::trials
