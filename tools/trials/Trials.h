#pragma once

#include <functional>
#include <string>
#include <vector>

#include "trials/Playtest.h"

namespace quillet::trials {

// One run of a trial. It gets a process and a game of its own, and fails by throwing.
struct Case {
  std::string name;
  std::function<void(Playtest&)> run;
};
using Cases = std::vector<Case>;

// docs/trials.md says what must hold in each.
Cases PlayThrough(int levels);
Cases RandomInput(int actions);
Cases PowerCuts(int levels);
Cases Kills(int kills);
Cases KillAnywhere(int moments);
Cases DiskFaults(int saves);
Cases RemoteKeys(int levels);
Cases DamagedInput(int mutations);
Cases RealWindow(int levels);
Cases FirstSession(int levels);

}  // namespace quillet::trials
