#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"

namespace quillet {

using Action = std::function<void()>;

// Calls a one-shot callback, if set. It leaves its slot first, so it may set the next one.
template <class Callback, class... Args>
void CallOnce(Callback& slot, Args&&... args) {
  if (Callback callback = std::exchange(slot, nullptr)) callback(std::forward<Args>(args)...);
}

// The part of a Signal that does not depend on its arguments.
class ListenerList {
 public:
  size_t Count() const;
  bool Empty() const { return Count() == 0; }
  // Whether a template bound a listener, as opposed to code that ran later.
  bool HasTemplateListeners() const;
  void Clear() { listeners_.reset(); }
  // How many times the list has been copied because a firing held it while it changed.
  size_t Copies() const { return copies_; }
  template <class Owner>
  void RemoveAll(const Owner* owner) {
    RemoveOwner(AddressOf(owner));
  }

 protected:
  struct Identity {
    const void* owner = nullptr;
    std::array<char, 2 * sizeof(void*)> function{};
    bool operator==(const Identity&) const = default;
  };
  struct Listener {
    Identity identity;
    std::function<void(void* arguments)> call;
    bool mortal = false;
    LifeToken life;
    bool fromTemplate = false;

    bool Listening() const { return !mortal || life.Alive(); }
  };

  template <class Owner>
  static const void* AddressOf(const Owner* owner) {
    if constexpr (std::is_base_of_v<Object, Owner>) return static_cast<const Object*>(owner);
    return owner;
  }
  template <class Function>
  static Identity Identify(const void* owner, const Function& function) {
    Identity identity{owner};
    if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
      std::memcpy(identity.function.data(), &function, sizeof function);
    }
    return identity;
  }

  void Append(Listener listener);
  void RemoveLast(const Identity& identity);
  void RemoveOwner(const void* owner);
  void CallAll(void* arguments) const;

 private:
  // The list to change: copied only while a firing holds it, so that the firing keeps its snapshot.
  std::vector<Listener>& Own();
  void ForgetEnded();

  std::shared_ptr<std::vector<Listener>> listeners_;
  size_t copies_ = 0;
  // Ended listeners are swept out when the list reaches this size, so an append costs O(1)
  // amortised.
  size_t sweepAt_ = 0;
};

// Calls its listeners in the order added, from a snapshot. A listener is a method or a lambda with
// an owner, or a function without one, and takes either all the arguments or none. When the owner
// is an Object, the listener ends with it. An exception reaches whoever fired.
template <class... Args>
class Signal : public ListenerList {
 public:
  template <class Function>
  void Add(Function function) {
    Append({Identify(nullptr, function), Wrap(function)});
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Listener listener{Identify(AddressOf(owner), function), Bind(owner, function)};
    if constexpr (std::is_base_of_v<Object, Owner>) {
      listener.mortal = true;
      listener.life = owner->Lifetime();
    }
    Append(std::move(listener));
  }
  // For a component's OnEnabled: the listener ends when the component is next disabled.
  template <class Owner, class Function>
  void AddWhileEnabled(Owner* owner, Function function) {
    Append({Identify(AddressOf(owner), function), Bind(owner, function), true,
            owner->EnabledLifetime()});
  }

  // These remove the latest equal listener. Lambdas go with RemoveAll(owner).
  template <class... Taken>
  void Remove(void (*function)(Taken...)) {
    RemoveLast(Identify(nullptr, function));
  }
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    RemoveLast(Identify(AddressOf(owner), method));
  }

  void Fire(Args... args) const {
    Arguments arguments{args...};
    CallAll(&arguments);
  }

 private:
  using Arguments = std::tuple<Args&...>;

  template <class Function>
  static auto Wrap(Function function) {
    return [function]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::is_invocable_v<Function&, Args&...>) {
        std::apply(function, *static_cast<Arguments*>(arguments));
      } else {
        function();
      }
    };
  }
  template <class Owner, class Function>
  static auto Bind([[maybe_unused]] Owner* owner, Function function) {
    if constexpr (!std::is_member_function_pointer_v<Function>) {
      return Wrap(std::move(function));
    } else if constexpr (std::is_invocable_v<Function, Owner*, Args&...>) {
      return Wrap([owner, function](Args&... args) { (owner->*function)(args...); });
    } else {
      return Wrap([owner, function] { (owner->*function)(); });
    }
  }
};

}  // namespace quillet
