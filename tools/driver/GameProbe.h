#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"

// All that the driver knows of the game itself. It only looks.
namespace quillet::GameProbe {

// Whether a trace on the wheel would be heard now.
bool Playable();
// The game's open popups, topmost last.
std::vector<std::string> Popups();
// As they would be saved now, or null.
Json SavedProfile();
Json SavedSession();

// Where the wheel's letters of that word are, in the engine's pixels. Empty if it lacks any.
std::vector<Vec2> WheelPath(std::string_view word);
// The real words of three and four letters that the wheel spells and the grid lacks, in
// alphabetical order.
std::vector<std::string> BonusWords();

}  // namespace quillet::GameProbe
