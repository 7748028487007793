#pragma once

#include "platform/engine/Node.h"

namespace quillet {

class KeyParticle;
class UILetter;

inline constexpr float kCellSize = 168;

// A cell of the board, and a letter that flies to one. Both look alike at any size.
UILetter& BuildCell(Node& parent);
KeyParticle& BuildFlyingLetter(Node& parent);

}  // namespace quillet
