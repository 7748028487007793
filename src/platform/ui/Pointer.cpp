/*
 * Follows one finger and tells nodes about hovering, pressing, clicking and dragging. Every
 * position goes through Visit, which finds the node under it and updates the hover chain; Press
 * then picks the press and drag targets, and these stay fixed until the release, wherever the
 * pointer goes, unless a drag takes over the press. The Send helper calls a hook on all running
 * handlers of one node.
 */
#include "platform/ui/Pointer.h"

#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Stage.h"

namespace quillet {
namespace {

// In units of a canvas that is fitted to the screen.
constexpr float kPathStep = 12;
constexpr float kDragThreshold = 20;
// Moves longer than 400 steps of 12 units are still covered, but in longer steps.
constexpr float kMostPathSteps = 400;

template <class Handler>
Handler* AsRunning(Component* component) {
  return component && component->Running() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Node* NearestHandler(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsRunning<Handler>(component.get())) return node;
    }
  }
  return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Node* node, void (Handler::*hook)(Parameter), const Argument& argument) {
  // The list is read anew at each step, because a hook may add or remove components.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    if (auto* handler = AsRunning<Handler>(node->Components()[i].get())) {
      Guarded([&] { (handler->*hook)(argument); });
    }
  }
}

Node* NodeAt(Vec2 position) {
  const Graphic* graphic = Stage::HitTest(position);
  return graphic ? &graphic->node() : nullptr;
}

// Looks all the way up, so a closed gate on any ancestor stops the press even if a handler lies
// nearer to the hit.
bool TurnedAway(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const auto* gate = AsRunning<PressGate>(component.get());
      if (gate && !gate->TakesPresses()) return true;
    }
  }
  return false;
}

Node* PressTarget(Node* hit) {
  return TurnedAway(hit) ? nullptr : NearestHandler<PressHandler>(hit);
}

}  // namespace

Node* PressTargetAt(Vec2 position) { return PressTarget(NodeAt(position)); }

void Pointer::Press(Vec2 position) {
  if (down_) Release(/*mayClick=*/false);
  Visit(position);
  down_ = true;
  // Visit has set the delta to the jump from the last known position, which is no movement of this
  // press.
  event_.delta = {};
  event_.pressPosition = position;
  onHostWindow_ = event_.hit && event_.hit->IsWithin(Scenes::Host());
  pressed_ = PressTarget(event_.hit);
  dragged_ = NearestHandler<DragHandler>(event_.hit);
  Send(pressed_, &PressHandler::OnPointerDown, event_);
}

// At scale 1 a pressed move of 60 pixels makes 5 steps: four visits on the way and one at the end.
// An unpressed pointer visits only the end.
void Pointer::MoveTo(Vec2 position) {
  const Vec2 from = event_.position;
  const float way = Distance(from, position) / (kPathStep * Canvas::ReferenceScale());
  const int steps = down_ ? static_cast<int>(std::min(kMostPathSteps, std::ceil(way))) : 0;
  for (int step = 1; step < steps; ++step) {
    Visit(Lerp(from, position, static_cast<float>(step) / static_cast<float>(steps)));
  }
  Visit(position);
  // Visit left only the last step's delta; the drag needs the whole move.
  event_.delta = position - from;
  if (down_ && dragged_) Drag();
}

void Pointer::Release(bool mayClick) {
  if (!std::exchange(down_, false)) return;
  const Ref<Node> pressed = std::exchange(pressed_, nullptr);
  // Decided before OnPointerUp is sent, as that handler may change what lies under the pointer.
  const bool click = mayClick && pressed && pressed == PressTargetAt(event_.position);
  Send(pressed, &PressHandler::OnPointerUp, event_);
  if (click) Send(pressed, &PressHandler::OnPointerClick, event_);
  if (std::exchange(dragging_, false)) Send(dragged_, &DragHandler::OnEndDrag, event_);
}

void Pointer::TurnWheel(float notches) {
  Send(NearestHandler<DragHandler>(NodeAt(event_.position)), &DragHandler::OnWheel, notches);
}

void Pointer::Visit(Vec2 position) {
  event_.delta = position - std::exchange(event_.position, position);
  Node* hit = NodeAt(position);
  // When both hits are null but hovered_ still has entries, those nodes have yet to hear their
  // exit, so the work goes on.
  if (std::exchange(event_.hit, hit) == hit && (hit || hovered_.empty())) return;

  const std::vector<Ref<Node>> before = std::exchange(hovered_, {});
  for (Node* node = hit; node; node = node->Parent()) hovered_.emplace_back(node);
  const auto lacks = [](const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) == nodes.end();
  };
  // Exits go out before enters. Moving from one button to another in the same panel sends an exit
  // to the first and an enter to the second; the panel is in both lists and hears nothing.
  for (Node* node : before) {
    if (lacks(hovered_, node)) Send(node, &HoverHandler::OnPointerExit, event_);
  }
  for (Node* node : hovered_) {
    if (lacks(before, node)) Send(node, &HoverHandler::OnPointerEnter, event_);
  }
}

void Pointer::Drag() {
  if (!dragging_) {
    const float moved = Distance(event_.position, event_.pressPosition);
    // Measured from the press, not along the path: at scale 2 the pointer must get 40 pixels away.
    // Once the drag has begun, coming back nearer does not end it.
    if (moved < kDragThreshold * Canvas::ReferenceScale()) return;
    dragging_ = true;
    // The drag takes the pointer away from a button inside the dragged thing.
    if (pressed_ != dragged_) {
      Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
    }
    Send(dragged_, &DragHandler::OnBeginDrag, event_);
  }
  Send(dragged_, &DragHandler::OnDrag, event_);
}

}  // namespace quillet
