/*
 * Runs the start and per-frame hooks of enabled components and frees buried objects. Enlist files
 * a component under its phases, and among the unstarted if need be; RunPhase first runs the starts
 * that are due, then the hooks of its phase. The entries hold the enabled lifetime, so disabling a
 * component turns them null, and later passes clear them away.
 */
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Scenes.h"

namespace quillet {

World& World::Get() {
  static PerRun<World> world;
  return *world;
}

bool World::TakesPart(const Component* component) {
  return !Application::Paused() || (component && component->node().IsWithin(Scenes::Host()));
}

void World::Enlist(Component& component) {
  const Ref<Component> whileEnabled(&component, component.EnabledLifetime());
  if (!component.started_) unstarted_.push_back(whileEnabled);
  for (size_t phase = 0; phase < phases_.size(); ++phase) {
    // One bit for each phase, the lowest for the first: a value of 5 enlists for phases 0 and 2.
    if (component.phases_ >> phase & 1) phases_[phase].push_back(whileEnabled);
  }
}

void World::RunStarts() {
  // By index, with the size read anew, because OnStart may enable components and so grow this
  // vector; those start in the same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    if (!component || component->started_ || !TakesPart(component)) continue;
    // Set before the hook, so that being disabled and enabled again within OnStart does not enlist
    // it for a second start.
    component->started_ = true;
    Guarded([&] { component->OnStart(); });
  }
  // Components that a pause kept from starting stay on the list.
  std::erase_if(unstarted_, [](Component* component) { return !component || component->started_; });
}

void World::RunPhase(Phase phase) {
  // The order must match the values of Phase, which index this array.
  static constexpr std::array kHooks{&Component::FixedUpdate, &Component::Update,
                                     &Component::Animate, &Component::LateUpdate};
  RunStarts();
  const auto hook = kHooks[static_cast<size_t>(phase)];
  auto& components = phases_[static_cast<size_t>(phase)];
  std::erase(components, nullptr);
  // The count is taken beforehand, so a component enlisted by one of these hooks waits for the
  // next run of the phase.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    if (component && TakesPart(component)) Guarded([&] { (component->*hook)(); });
  }
}

double World::IdleSeconds() const {
  double idle = Time::kForever;
  for (const Ref<Component>& waiting : unstarted_) {
    if (waiting && TakesPart(waiting.Get())) return 0;
  }
  for (const auto& components : phases_) {
    for (const Ref<Component>& component : components) {
      if (!component || !TakesPart(component.Get())) continue;
      idle = std::min(idle, component->IdleSeconds());
      if (idle <= 0) return 0;
    }
  }
  return idle;
}

// The list is emptied before its objects are destroyed, since a destructor may bury more; the loop
// goes on until nothing is added.
void World::FreeBuried() {
  while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

}  // namespace quillet
