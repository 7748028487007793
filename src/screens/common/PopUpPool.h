#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// The home of every popup, with the cover that can be drawn in front of them.
Node& BuildPopUpPool(Node& parent);
// A card that grows to hold a picture, a text and one or two answers.
Node& BuildStandardPopUp(Node& parent);

}  // namespace quillet
