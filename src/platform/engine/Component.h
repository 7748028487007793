#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace quillet {

class Node;

// The per-frame hooks, in the order in which a frame runs them.
enum class Phase : uint8_t { kFixedUpdate, kUpdate, kAnimate, kLateUpdate };

// The few kinds of component that shape the picture. Walking the tree asks this, not their type.
enum class StageRole : uint8_t { kNone, kCanvas, kGroup, kMask, kGraphic };

// A piece of behaviour on a node. Made by Node::Add and owned by that node.
class Component : public Object {
 public:
  Component() = default;

  Node& node() const { return *node_; }
  StageRole Role() const { return role_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnabled and OnDisabled: enabled, on a node that is active in its hierarchy.
  bool Running() const { return running_.Token().Alive(); }
  LifeToken EnabledLifetime() const { return running_.Token(); }

  // Removes this component alone. Refs to it are null at once; its memory lasts the frame.
  void Destroy();

  // Runs the routine up to its first wait. It dies when the node is deactivated or this component
  // is destroyed, and does not start on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Once, at the node's first activation, even if the component is disabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first per-frame hook.
  virtual void OnStart() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void Animate() {}  // after the routines
  virtual void LateUpdate() {}
  // Real seconds for which the per-frame hooks above will change nothing, so that the host may
  // sleep; Time::kForever when only a call, input or a posted action can give them work. Asked
  // after every frame. A class that does not answer is taken to have work in every frame.
  virtual double IdleSeconds() const { return 0; }
  virtual void OnDisabled() {}
  // Only after OnCreated.
  virtual void OnDestroyed() {}

  // These reach running components only.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  virtual void OnSizeChanged() {}
  virtual void OnChildrenChanged() {}  // one was added, removed, moved, activated or deactivated

 protected:
  explicit Component(StageRole role) : role_(role) {}

 private:
  friend class Node;
  friend class World;

  void Wake();
  void Sleep();
  void Finish();

  Node* node_ = nullptr;
  Life running_;
  StageRole role_ = StageRole::kNone;
  uint8_t phases_ = 0;  // a bit for each per-frame hook that the class overrides
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool dying_ = false;
};

// Most components have no per-frame hook. Finding that out here keeps them out of the frame loop.
template <class T>
constexpr uint8_t OverriddenPhases() {
  using Inherited = void (Component::*)();
  constexpr bool inherited[] = {
      requires {requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
}
, requires { requires std::same_as<decltype(&T::Update), Inherited>; }, requires {
  requires std::same_as<decltype(&T::Animate), Inherited>;
}, requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }
};  // namespace quillet
uint8_t phases = 0;
for (int phase = 0; phase < 4; ++phase) phases |= inherited[phase] ? 0 : 1 << phase;
return phases;
}

}  // namespace quillet
