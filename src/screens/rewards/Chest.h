/*
 * Declares the function that builds the chest pop-up under a parent.
 */
#pragma once

#include "platform/engine/Node.h"

namespace quillet {

Node& BuildChestPopUp(Node& parent);

}  // namespace quillet
