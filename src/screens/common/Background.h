#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// The landscape behind every scene. Built once, in the first scene, it stays for the run.
Node& BuildBackground(Node& parent);
// The same picture again, filling its parent.
Node& BuildBackgroundMirror(Node& parent);

}  // namespace quillet
