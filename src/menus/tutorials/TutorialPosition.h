#pragma once

#include "platform/engine/Curve.h"
#include "platform/engine/Node.h"

namespace quillet {

enum class AnimPositionType { UI_Element, World_Element };

// What a tutorial component points at: a rectangle of a canvas, or a point of the world.
struct TutorialPosition {
  AnimPositionType Type = AnimPositionType::UI_Element;
  Ref<Node> RectTransform;
  Ref<Node> Transform;

  bool IsUI() const { return Type == AnimPositionType::UI_Element; }
  Node* gameObject() const { return IsUI() ? RectTransform : Transform; }
  bool ImSet() const { return gameObject() != nullptr; }
  void Set(AnimPositionType type, Node& target);
  // A rectangle's world position, or a world element's point on the screen.
  Vec2 GetPos() const;
};

// One end of a movement, with the curve of the way that leads from it.
struct TutorialPosition_Animation : TutorialPosition {
  quillet::Curve Curve;
};

class ITutorialComponentHasTarget {
 public:
  TutorialPosition& Target() { return _Target; }

 protected:
  TutorialPosition _Target;
};

}  // namespace quillet
