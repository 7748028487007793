/*
 * Keeps the scene tree: which node owns which, which nodes are active, and which components hear
 * of a change. A parent owns its children through unique pointers, and parent_ points back without
 * owning. A new flag, a new parent and destruction go through RefreshActivation, which spreads the
 * state and then wakes or puts to sleep the components below. Destroyed nodes and released
 * components are handed to World instead of being freed on the spot, since their own hooks may
 * still be running.
 */
#include "platform/engine/Node.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Template.h"
#include "platform/engine/World.h"

namespace quillet {

Node::~Node() = default;

std::string Node::Path() const {
  // The root's own name is left out: B under A under the root gives "A/B", while a root asked
  // directly gives its name.
  return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_;
}

Node& Node::SetActive(bool active) {
  if (activeSelf_ == active) return *this;
  activeSelf_ = active;
  RefreshActivation();
  if (parent_) parent_->Notify(&Component::OnChildrenChanged);
  return *this;
}

// The whole subtree knows its new state before the first hook runs.
void Node::RefreshActivation() {
  const bool wasActive = activeInHierarchy_;
  World::Touch(*this);
  SpreadActivation();
  if (activeInHierarchy_ == wasActive) return;
  World::Touch(*this);
  // While a template is open the state still spreads, but no hook runs.
  if (TemplateScope::Open()) return;
  if (!activeInHierarchy_) Scheduler::Get().StopOnInactiveNodes();
  RunActivationHooks();
}

void Node::SpreadActivation() {
  const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
  // Stopping here is sound because a child's state depends on its own flag and this result, so an
  // unchanged node has nothing new to pass down.
  if (activeInHierarchy_ == active) return;
  activeInHierarchy_ = active;
  for (const auto& child : children_) child->SpreadActivation();
}

// Hooks may add, move and destroy anything, hence the snapshots.
void Node::RunActivationHooks() {
  for (Component* component : Matching(Is<Component>, Search::kAll, /*descend=*/true)) {
    // The state is read afresh for each component, since an earlier hook may have switched its
    // node again.
    if (component->node().activeInHierarchy_) {
      component->Wake();
    } else {
      component->Sleep();
    }
  }
}

void Node::Destroy() {
  if (dying_) return;
  // Set before any hook runs, so that a hook calling Destroy again returns at once and
  // SpreadActivation counts this node as inactive.
  dying_ = true;
  RefreshActivation();
  // Collected only now, because the hooks run by RefreshActivation may have changed the subtree.
  for (Component* component : Matching(Is<Component>, Search::kAll, /*descend=*/true)) {
    component->Sleep();
    component->Finish();
  }
  // Comes after the Finish calls, so Refs into the subtree still resolve while those run. A root
  // has no parent to be detached from, so it stays with its owner.
  EndLives();
  if (parent_) World::Get().Bury(Detach());
}

void Node::EndLives() {
  dying_ = true;
  EndLife();
  for (const auto& component : components_) component->EndLife();
  for (const auto& child : children_) child->EndLives();
}

void Node::DestroyChildren() {
  for (Ref<Node> child : Children()) {
    // A Ref in the snapshot reads as null if the hooks of an earlier sibling already destroyed
    // this child.
    if (child) child->Destroy();
  }
}

void Node::KeepAcrossScenes() {
  Node* top = this;
  while (top->parent_ && top->parent_->parent_) top = top->parent_;
  // The loop stops at the child just below the root. Called on a root itself, this does nothing.
  if (top->parent_ && !dying_) top->SetParent(Scenes::Persistent());
}

Node& Node::SceneRoot() { return parent_ ? parent_->SceneRoot() : *this; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // The first child with a matching name decides. For "A/B" with two children named A, only the
    // first is searched for B.
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name)));
  child.parent_ = this;
  // A new child has its own flag set and no components yet, so copying the state is enough and no
  // hooks are due.
  child.activeInHierarchy_ = activeInHierarchy_;
  Notify(&Component::OnChildrenChanged);
  return child;
}

// Needs a parent. The node has left the list and parent_ is null before the old parent's hooks
// run, and the caller must keep the returned pointer or the node dies.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + static_cast<ptrdiff_t>(SiblingIndex());
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  std::exchange(parent_, nullptr)->Notify(&Component::OnChildrenChanged);
  return self;
}

void Node::SetParent(Node& parent) {
  // Moving a node below itself would make it own itself, so that is refused, as are roots and
  // dying nodes.
  if (!parent_ || parent_ == &parent || dying_ || parent.IsWithin(*this)) return;
  parent.children_.push_back(Detach());
  parent_ = &parent;
  // The size must fit the new parent before RefreshActivation runs hooks that may read it.
  Reshape();
  RefreshActivation();
  parent.Notify(&Component::OnChildrenChanged);
}

size_t Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
  // The list holds at least this node, so size() - 1 cannot wrap around.
  const auto to = siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size() - 1));
  if (from == to) return;
  // Rotating shifts only the siblings in between. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  World::Touch(*this);
  parent_->Notify(&Component::OnChildrenChanged);
}

void Node::Adopt(std::unique_ptr<Component> component, uint8_t phases) {
  component->node_ = this;
  component->phases_ = phases;
  // Stored before Wake, so that look-ups made by its hooks already find it.
  components_.emplace_back(std::move(component))->Wake();
}

// The component must belong to this node, as the search result is used unchecked.
void Node::Release(Component& component) {
  const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
  World::Get().Bury(std::move(*place));
  components_.erase(place);
}

void Node::Notify(void (Component::*hook)()) {
  // Walks by index because a hook may add components, which would invalidate iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.Running()) Guarded([&] { (component.*hook)(); });
  }
}

Component* Node::FirstHere(Matcher matches) const {
  for (const auto& component : components_) {
    if (matches(component.get())) return component.get();
  }
  return nullptr;
}

Component* Node::FirstAbove(Matcher matches) const {
  if (Component* here = FirstHere(matches)) return here;
  return parent_ ? parent_->FirstAbove(matches) : nullptr;
}

Component* Node::FirstBelow(Matcher matches, Search search) const {
  if (Component* here = FirstHere(matches)) return here;
  for (const auto& child : children_) {
    // Skips the child's whole subtree. The starting node is searched even when it is inactive
    // itself.
    if (search == Search::kActive && !child->activeSelf_) continue;
    if (Component* below = child->FirstBelow(matches, search)) return below;
  }
  return nullptr;
}

std::vector<Component*> Node::Matching(Matcher matches, Search search, bool descend) const {
  std::vector<Component*> found;
  Collect(matches, search, descend, found);
  return found;
}

void Node::Collect(Matcher matches, Search search, bool descend,
                   std::vector<Component*>& to) const {
  for (const auto& component : components_) {
    if (matches(component.get())) to.push_back(component.get());
  }
  if (!descend) return;
  for (const auto& child : children_) {
    if (search == Search::kAll || child->activeSelf_) child->Collect(matches, search, true, to);
  }
}

Node& Node::At(Vec2 anchor, Vec2 offset) {
  SetAnchors(anchor, anchor);
  SetAnchoredPosition(offset);
  return *this;
}

Node& Node::Sized(Vec2 size) {
  // The size is stored relative to the present anchors, so anchors with a different spread set
  // later change it.
  SetSize(size);
  return *this;
}

Node& Node::Pivoted(Vec2 pivot) {
  SetPivot(pivot);
  return *this;
}

Node& Node::Stretch(Insets insets) { return Span(kBottomLeft, kTopRight, insets); }

Node& Node::Span(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
  SetAnchors(anchorMin, anchorMax);
  // Insets count inwards, hence the minus signs. In a parent 100 wide, left 10 and right 20 give
  // offsets 10 and -20, a width of 70. The present pivot enters the result, so set the pivot
  // first.
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
  return *this;
}

}  // namespace quillet
