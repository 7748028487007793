#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trials/Playtest.h"

namespace quillet::trials {

// One way in for bytes from outside. It may refuse them, but must not crash, hang or throw.
struct FuzzTarget {
  std::string_view name;
  std::vector<std::string> (*samples)();  // good inputs to start from
  void (*feed)(Playtest& game, std::string_view input);

  static std::span<const FuzzTarget> All();
  // Brings a new game to where the targets need it: in a level, with some history.
  static void Prepare(Playtest& game);
};

}  // namespace quillet::trials
