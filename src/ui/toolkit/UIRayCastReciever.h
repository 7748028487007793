#pragma once

#include "platform/ui/Image.h"

namespace quillet {

// Catches touches over its rectangle. It shows nothing, so it never has a mesh to build again.
class UIRayCastReciever : public HitArea {
 public:
  void SetMeshDirty() override {}
};

}  // namespace quillet
