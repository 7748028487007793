#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// Tells `react` each time that the node appears or disappears.
inline Node& WhenShown(Node& node, std::function<void(bool shown)> react) {
  struct Watcher : Component {
    std::function<void(bool)> react;
    void OnEnabled() override { react(true); }
    void OnDisabled() override { react(false); }
  };
  node.Add<Watcher>().react = std::move(react);
  return node;
}

}  // namespace quillet
