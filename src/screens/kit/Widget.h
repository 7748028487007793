#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace quillet {
class Text;
}

namespace quillet::kit {

// Runs `place` now, and again whenever the screen turns.
void WhenTurned(Node& node, std::function<void(bool landscape)> place);
// Runs `react` whenever the node is enabled or changes its size.
void WhenResized(Node& node, Action react);
// Widens `box` so that `label`, inside it, holds its text on one line at its own size, however long
// the translation: never narrower than the box was built, nor wider than `most`.
void GrowWithText(Node& box, Text& label, float most);
// Gives the node a second place for landscape. Its present one is kept for portrait.
void PlaceInLandscape(Node& node, Vec2 anchor, Vec2 offset, float scale = 1);

// What the kit hands back: a subtree to place, and the component in it that matters. It converts to
// either, so `popup.title = kit::Label(...).At(kTop)` fills a Ref<Text> or a Ref<Node> alike.
template <class Self, class Part>
class WidgetBase {
 public:
  WidgetBase(Node& root, Part& part) : root_(&root), part_(&part) {}

  Node& node() const { return *root_; }
  Part& operator*() const { return *part_; }
  Part* operator->() const { return part_; }
  operator Node&() const { return *root_; }
  operator Ref<Node>() const { return root_; }
  template <class Base>
    requires std::convertible_to<Part*, Base*>
  operator Ref<Base>() const {
    return part_;
  }

  Self At(Vec2 anchor, Vec2 offset = {}) { return After(root_->At(anchor, offset)); }
  Self Sized(Vec2 size) { return After(root_->Sized(size)); }
  Self Pivoted(Vec2 pivot) { return After(root_->Pivoted(pivot)); }
  Self Stretch(Insets insets = {}) { return After(root_->Stretch(insets)); }
  Self Span(Vec2 min, Vec2 max, Insets insets = {}) { return After(root_->Span(min, max, insets)); }
  Self Hidden() { return After(root_->SetActive(false)); }
  Self Named(std::string name) {
    root_->SetName(std::move(name));
    return self();
  }
  // After At.
  Self InLandscape(Vec2 anchor, Vec2 offset = {}, float scale = 1) {
    PlaceInLandscape(*root_, anchor, offset, scale);
    return self();
  }

 protected:
  Self self() { return static_cast<Self&>(*this); }

 private:
  Self After(const Node& /*placed*/) { return self(); }

  Node* root_;
  Part* part_;
};

template <class Part>
struct Widget : WidgetBase<Widget<Part>, Part> {
  using WidgetBase<Widget, Part>::WidgetBase;
};

}  // namespace quillet::kit
