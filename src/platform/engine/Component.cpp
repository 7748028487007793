/*
 * Moves a component through its life: created once, then enabled and disabled as often as needed,
 * then destroyed. Wake and Sleep may be called repeatedly, as each returns when there is nothing
 * to change.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"

namespace quillet {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    Wake();
  } else {
    Sleep();
  }
}

void Component::Destroy() {
  if (dying_ || node_->dying_) return;
  // Marked first, so that a hook cannot wake it again. Both hooks run before EndLife, while the
  // component is still alive.
  dying_ = true;
  Sleep();
  Finish();
  EndLife();
  node_->Release(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!Alive() || !node_->ActiveInHierarchy()) return {};
  return Scheduler::Get().Start(std::move(routine), this, this);
}

void Component::StopAllRoutines() { Scheduler::Get().StopAllOf(*this); }

void Component::Wake() {
  // Asked again after OnCreated, which may well deactivate or destroy its own node.
  const auto mayWake = [this] { return !dying_ && node_->ActiveInHierarchy(); };
  if (TemplateScope::Open() || !mayWake()) return;
  if (!std::exchange(created_, true)) Guarded([this] { OnCreated(); });
  // OnCreated may have called SetEnabled, which wakes the component from within; Running then
  // prevents a second OnEnabled.
  if (!mayWake() || !enabled_ || Running()) return;

  running_.Begin();
  World::Get().Enlist(*this);
  World::Touch(*node_);
  Guarded([this] { OnEnabled(); });
}

void Component::Sleep() {
  if (!Running()) return;
  running_.End();
  World::Touch(*node_);
  Guarded([this] { OnDisabled(); });
}

void Component::Finish() {
  // Without an OnCreated before it, OnDestroyed is left out.
  if (std::exchange(created_, false)) Guarded([this] { OnDestroyed(); });
}

}  // namespace quillet
