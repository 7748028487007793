#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// A marker that follows the finger over the wheel in a recording, and rests on its anchor.
class Dedo_VideoPlayer : public Component {
 public:
  Ref<Node> Anchor, Dedo;
  float followTime_First = 0.01f;  // from the anchor
  float followTime = 0.2f;

  void OnStart() override;

 private:
  Routine Follow();

  Vec2 Target;
};

}  // namespace quillet
