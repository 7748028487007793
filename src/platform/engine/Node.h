#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"

namespace quillet {

enum class Search { kActive, kAll };

// One object of a scene: a named rectangle that owns its components and its children.
// Look-ups by type accept base classes and interfaces, and answer in tree order.
class Node : public Object, public RectTransform {
 public:
  explicit Node(std::string name) : name_(std::move(name)) {}
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const;  // the names below the scene, joined by '/'

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // The created, enabled and disabled hooks run inside this call.
  Node& SetActive(bool active);

  // Disables and destroys the subtree. Refs to it are null at once; its memory lasts the frame.
  void Destroy();
  void DestroyChildren();
  // Moves this node's topmost ancestor to the scene that is never unloaded.
  void KeepAcrossScenes();

  Node* Parent() const { return parent_; }
  Node& SceneRoot();
  bool IsWithin(const Node& ancestor) const;  // itself too
  size_t ChildCount() const { return children_.size(); }
  Node& Child(size_t index) const { return *children_.at(index); }
  std::vector<Ref<Node>> Children() const;  // a snapshot: safe to walk while the tree changes
  Node* Find(std::string_view path) const;  // a child's name, or several joined by '/'
  Node& AddChild(std::string name);
  // Keeps the local placement.
  void SetParent(Node& parent);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);  // later siblings are drawn on top; too large means last

  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Adopt(std::unique_ptr<Component>(component), OverriddenPhases<T>());
    return *component;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  Ref<T> Get() const {
    return Cast<T>(FirstHere(Is<T>));
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return CastAll<T>(Matching(Is<T>, Search::kAll, /*descend=*/false));
  }
  // These three start at this node itself.
  template <class T>
  Ref<T> GetInParents() const {
    return Cast<T>(FirstAbove(Is<T>));
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::kActive) const {
    return Cast<T>(FirstBelow(Is<T>, search));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::kActive) const {
    return CastAll<T>(Matching(Is<T>, search, /*descend=*/true));
  }

  // For templates. At puts the pivot `offset` away from a point of the parent, such as kTop.
  Node& At(Vec2 anchor, Vec2 offset = {});
  Node& Sized(Vec2 size);
  Node& Pivoted(Vec2 pivot);
  Node& Stretch(Insets insets = {});  // fills the parent
  Node& Span(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});

 private:
  friend class Component;
  friend class RectTransform;
  friend class World;
  friend class TemplateScope;
  using Matcher = bool (*)(Component*);

  template <class T>
  static bool Is(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }
  template <class T>
  static Ref<T> Cast(Component* component) {
    return component ? Ref<T>(dynamic_cast<T*>(component), component->Lifetime()) : Ref<T>();
  }
  template <class T>
  static std::vector<Ref<T>> CastAll(const std::vector<Component*>& components) {
    std::vector<Ref<T>> cast;
    for (Component* component : components) cast.push_back(Cast<T>(component));
    return cast;
  }
  Component* FirstHere(Matcher matches) const;
  Component* FirstAbove(Matcher matches) const;
  Component* FirstBelow(Matcher matches, Search search) const;
  std::vector<Component*> Matching(Matcher matches, Search search, bool descend) const;
  void Collect(Matcher matches, Search search, bool descend, std::vector<Component*>& to) const;

  void Adopt(std::unique_ptr<Component> component, uint8_t phases);
  void Release(Component& component);
  std::unique_ptr<Node> Detach();
  void RefreshActivation();
  void SpreadActivation();
  void RunActivationHooks();
  void EndLives();
  void Notify(void (Component::*hook)());

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dying_ = false;
};

}  // namespace quillet
