#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Node.h"

namespace quillet {

// The engine's own bookkeeping for the objects of a run: which components get per-frame hooks, what
// is waiting to be freed, and whether anything that can be seen has changed.
class World {
 public:
  static World& Get();

  // While the game is paused, only components of the host's scene do. Null stands for the game.
  static bool TakesPart(const Component* component);

  void Enlist(Component& component);
  void RunPhase(Phase phase);
  // The least of the IdleSeconds of the components that take part in the frame's phases; 0 while
  // one has still to start.
  double IdleSeconds() const;

  void Bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
  void FreeBuried();

  // Grows with every change to what is drawn or can be hit.
  uint64_t Revision() const { return revision_; }
  static void Touch(const Node& changed) {
    if (changed.ActiveInHierarchy()) ++Get().revision_;
  }

 private:
  void RunStarts();

  // These are alive until their component is next disabled.
  std::vector<Ref<Component>> unstarted_;
  std::array<std::vector<Ref<Component>>, 4> phases_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  uint64_t revision_ = 1;
};

}  // namespace quillet
