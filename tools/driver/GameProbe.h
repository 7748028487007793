#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/Math.h"

namespace quillet {
class Node;
}

// All that the driver knows of the game itself. It only looks.
namespace quillet::GameProbe {

// Whether a trace on the wheel would be heard now.
bool Playable();
// The game's open popups that a player can see or tap, topmost last. One that has faded out, or
// stands wholly off the screen, is not among them even while it is still open.
std::vector<std::string> Popups();
// How opaque the most opaque of that node's graphics on the screen is: 0 when none shows.
float Opacity(const Node& node);
// The same for a card's own content, leaving out its dimmer and its copy of the landscape: a card
// that shows only those shows a bare landscape.
float ContentOpacity(const Node& card);
// How far a card's dimmer stands, 1 when whole whatever its own colour, and how opaque its copy of
// the landscape is, which hides the board behind it.
float DimmerOpacity(const Node& card);
float LandscapeOpacity(const Node& card);
// Whether anything of that node shows on the screen, and whether a tap would reach a button in it.
bool Shows(const Node& node);
bool TakesTaps(const Node& node);
// As they would be saved now, or null.
Json SavedProfile();
Json SavedSession();

// Where the wheel's letters of that word are, in the engine's pixels. Empty if it lacks any.
std::vector<Vec2> WheelPath(std::string_view word);
// The real words of three and four letters that the wheel spells and the grid lacks, in
// alphabetical order.
std::vector<std::string> BonusWords();

}  // namespace quillet::GameProbe
