#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace quillet {

// Tells whether a Life still lasts. The default token belongs to none.
struct LifeToken {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool Alive() const;
  bool operator==(const LifeToken&) const = default;
};

// A span of time that others can watch without keeping anything alive. Main thread only.
class Life {
 public:
  Life() = default;
  Life(const Life&) = delete;
  Life& operator=(const Life&) = delete;
  ~Life() { End(); }

  void Begin();
  void End();
  LifeToken Token() const { return token_; }

 private:
  LifeToken token_;
};

// The base of whatever can be held by a Ref or own a listener: nodes, components, and any plain
// class that wants its listeners and tasks to end with it.
class Object {
 public:
  Object() { life_.Begin(); }
  virtual ~Object() = default;

  LifeToken Lifetime() const { return life_.Token(); }
  bool Alive() const { return Lifetime().Alive(); }

 protected:
  void EndLife() { life_.End(); }

 private:
  Life life_;
};

[[noreturn]] void ThrowNullReference();

// A weak pointer that reads as null once its target is destroyed. `T` may be an interface of the
// target. Following a null Ref throws, which the frame loop reports and survives.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target), life_(target ? target->Lifetime() : LifeToken{}) {}
  template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Lifetime()) {}
  Ref(T* target, LifeToken life) : target_(target), life_(life) {}

  T* Get() const { return life_.Alive() ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life_.Alive()) ThrowNullReference();
    return *target_;
  }
  LifeToken Lifetime() const { return life_; }

 private:
  T* target_ = nullptr;
  LifeToken life_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace quillet
