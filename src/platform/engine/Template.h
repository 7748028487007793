#pragma once

#include <functional>

#include "platform/engine/Node.h"

namespace quillet {

// A template builds a subtree under `parent` and answers its root, or a component on its root.
// Copying a template is calling it again.
template <class T>
using TemplateOf = std::function<T&(Node& parent)>;
using Template = TemplateOf<Node>;

// While one of these exists, no hook runs.
class TemplateScope {
 public:
  TemplateScope();
  TemplateScope(const TemplateScope&) = delete;
  ~TemplateScope();

  static bool Open();
  // Runs the hooks that were held back, unless an outer template is still being built.
  static void Wake(Node& root);
  static void Wake(Component& onRoot) { Wake(onRoot.node()); }
};

// Makes a copy of a template. All of its fields are set before any of its hooks run.
template <class Build>
auto& Instantiate(const Build& build, Node& parent) {
  auto& made = [&]() -> auto& {
    TemplateScope scope;
    return build(parent);
  }();
  TemplateScope::Wake(made);
  return made;
}

// The same, but the copy starts inactive, so that none of its hooks has run yet.
Node& InstantiateInactive(const Template& build, Node& parent);

// Copies of one template. A copy is free while its node is inactive; the pool never shrinks.
template <class T>
class Pool {
 public:
  TemplateOf<T> original;
  Ref<Node> parent;

  // The first free copy, activated, or else a new one.
  T& Take() {
    std::erase(copies_, nullptr);
    for (T* copy : copies_) {
      if (!copy->node().ActiveSelf()) return Activated(*copy);
    }
    T& copy = Instantiate(original, *parent);
    copies_.emplace_back(copy);
    return Activated(copy);
  }
  void ReturnAll() {
    for (Ref<T> copy : std::vector(copies_)) {
      if (copy) copy->node().SetActive(false);
    }
  }
  const std::vector<Ref<T>>& Copies() const { return copies_; }

 private:
  static T& Activated(T& copy) {
    copy.node().SetActive(true);
    return copy;
  }

  std::vector<Ref<T>> copies_;
};

}  // namespace quillet
