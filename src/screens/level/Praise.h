/*
 * Builds the hidden praise banner and its particles under the parent.
 */
#pragma once

#include "platform/engine/Node.h"

namespace quillet {

Node& BuildPraise(Node& parent);

}  // namespace quillet
