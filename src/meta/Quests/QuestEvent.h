#pragma once

#include "platform/engine/Signal.h"

namespace quillet {

// An event about a quest or a condition. Adding a method that it already has does nothing.
template <class Subject>
class QuestEvent : public Signal<Subject&> {
 public:
  using Signal<Subject&>::Add;

  template <class Owner, class Method>
  void Add(Owner* owner, Method method) {
    Signal<Subject&> without = *this;
    if constexpr (std::is_member_function_pointer_v<Method>) without.Remove(owner, method);
    if (without.Count() == this->Count()) Signal<Subject&>::Add(owner, method);
  }
};

}  // namespace quillet
