#pragma once

#include "platform/ui/Layout.h"

namespace quillet {

// Sizes its node to its content, within limits.
class ContentSizeFitterEx : public ContentSizeFitter {
 public:
  Vec2 sizeMin;
  Vec2 sizeMax{1920, 1080};

  void ApplyLayout(Axis axis) override;
};

}  // namespace quillet
