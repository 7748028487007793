#pragma once

#include "platform/engine/Component.h"

namespace quillet {

// Marks a row that grows leftwards. The row's pivot does the work; this has no behaviour.
class HorizontalLayoutGroup_GrowToLeft : public Component {};

}  // namespace quillet
