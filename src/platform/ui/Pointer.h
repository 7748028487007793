#pragma once

#include <vector>

#include "platform/engine/Node.h"

namespace quillet {

// Positions are pixels from the lower left.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  // since the event before
  Vec2 pressPosition;
  Ref<Node> hit;  // the node of the topmost graphic under the pointer
};

// A component takes pointer events by deriving from these. An event goes to the topmost hit, and
// bubbles up to the nearest node with a running handler of its kind.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Goes to whoever got the press, wherever the pointer is by now.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the release, if that is over the same handler and no drag took the pointer away.
  virtual void OnPointerClick(const PointerEvent&) {}
  // Whether a player would see this as a button that can be tapped now.
  virtual bool IsButton() const { return false; }

 protected:
  ~PressHandler() = default;
};

// A component that turns presses away from its node and everything below it while it says so. A
// press that it turns away reaches nobody: neither a handler below it nor one above.
class PressGate {
 public:
  virtual bool TakesPresses() const = 0;

 protected:
  ~PressGate() = default;
};

// These two go to every handler from the hit up, not just to the nearest.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

// The node whose press handlers would hear a press at that position, or null.
Node* PressTargetAt(Vec2 position);

// Turns the movements of one finger into pointer events.
class Pointer {
 public:
  explicit Pointer(int finger) : event_{.finger = finger} {}

  Vec2 Position() const { return event_.position; }
  bool Down() const { return down_; }
  bool OnHostWindow() const { return onHostWindow_; }

  void Press(Vec2 position);
  // A pressed pointer visits the whole way there, so that a fast swipe skips nothing.
  void MoveTo(Vec2 position);
  void Release(bool mayClick);
  void TurnWheel(float notches);

 private:
  void Visit(Vec2 position);
  void Drag();

  PointerEvent event_;
  std::vector<Ref<Node>> hovered_;  // from the hit up
  Ref<Node> pressed_;
  Ref<Node> dragged_;
  bool down_ = false;
  bool dragging_ = false;
  bool onHostWindow_ = false;
};

}  // namespace quillet
