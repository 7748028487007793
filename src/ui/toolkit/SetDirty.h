#pragma once

#include "platform/ui/Graphic.h"

namespace quillet {

// Has a graphic's mesh built again in every frame, so that its modifiers keep up.
class SetDirty : public Component {
 public:
  Ref<Graphic> m_graphic;

  void Update() override {
    if (m_graphic) m_graphic->SetMeshDirty();
  }
};

}  // namespace quillet
