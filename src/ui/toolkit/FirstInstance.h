#pragma once

#include "platform/engine/PerRun.h"
#include "platform/engine/Scenes.h"

namespace quillet {

// The slot behind the `i()` of a component that tolerates copies: the first one to be created or
// found keeps it for as long as it lives.
template <class T>
class FirstInstance {
 public:
  T* Find() {
    if (!*slot_) slot_ = FindComponent<T>();
    return *slot_;
  }
  void Offer(T* component) {
    if (!*slot_) slot_ = component;
  }
  bool Empty() { return !*slot_; }

 private:
  PerRun<Ref<T>> slot_;
};

}  // namespace quillet
