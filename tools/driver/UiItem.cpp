/*
 * Turns the stage's graphics, walked from back to front, into a list of the texts and buttons that
 * a driver can read and tap. A hittable graphic leads up the tree to its button, which is listed
 * once a press at a point on it proves to reach it. A visible text is listed by itself too, even
 * when it is also part of a button's text. Rectangles stay in the engine's pixels until Describe
 * flips them.
 */
#include "driver/UiItem.h"

#include <algorithm>
#include <set>

#include "platform/engine/Screen.h"
#include "platform/engine/Strings.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"

namespace quillet {
namespace {

constexpr float kFaintest = 0.02f;

// The flip swaps top and bottom: on a screen 1000 high, a rectangle from 700 to 900 comes out from
// 100 to 300.
UiItem Describe(const Node& node, const Rect& rect, std::string text, bool tappable) {
  return {node.Name(), node.Path(), std::move(text),
          Rect::Between(FlipY(rect.At(kTopLeft)), FlipY(rect.At(kBottomRight))), tappable};
}

Rect ShownPart(const Node& node, const Stage::Item& item) {
  return Stage::ScreenRect(node).Intersection(item.clip);
}

// Empty unless the item is a text that can be seen.
std::string ShownText(const Stage::Item& item) {
  auto* text = dynamic_cast<Text*>(item.graphic);
  if (!text || item.alpha * text->GetColor().a < kFaintest) return {};
  // A text scaled to nothing must go here, or the test below could let it in by its position
  // alone.
  if (item.toScreen.Determinant() == 0) return {};
  // A text may spill out of a rectangle that has no size.
  const bool onScreen = !ShownPart(text->node(), item).Empty() ||
                        item.clip.Contains(Stage::ScreenPosition(text->node()));
  return onScreen ? text->VisibleText() : "";
}

std::string TextsOn(const Node& button, const std::vector<Stage::Item>& stage) {
  std::vector<std::string> texts;
  for (const Stage::Item& item : stage) {
    if (item.graphic->node().IsWithin(button)) texts.push_back(ShownText(item));
  }
  std::erase(texts, "");
  return Strings::Join(texts, " ");
}

Node* ButtonAround(Node* node) {
  for (; node; node = node->Parent()) {
    if (std::ranges::any_of(node->GetAll<PressHandler>(), &PressHandler::IsButton)) return node;
  }
  return nullptr;
}

// The button's own rectangle, or else that of the graphic which takes its hits.
std::optional<Rect> WhereToTap(const Node& button, const Stage::Item& item) {
  // Anything else that takes the press at the centre, such as a popup in front, rules the
  // rectangle out.
  for (const Rect& rect : {ShownPart(button, item), ShownPart(item.graphic->node(), item)}) {
    if (!rect.Empty() && PressTargetAt(rect.Centre()) == &button) return rect;
  }
  return std::nullopt;
}

}  // namespace

std::vector<UiItem> UiItem::ListAll() {
  const auto current = Stage::Items();
  const std::vector<Stage::Item> stage(current.begin(), current.end());
  std::vector<UiItem> items;
  std::set<const Node*> listed;
  for (const Stage::Item& item : stage) {
    Node& node = item.graphic->node();
    if (const Node* button = item.hittable ? ButtonAround(&node) : nullptr) {
      const auto rect = WhereToTap(*button, item);
      // The button is marked as listed only once a place to tap is found, so a later graphic of it
      // gets its chance when an earlier one is covered.
      if (rect && listed.insert(button).second) {
        items.push_back(Describe(*button, *rect, TextsOn(*button, stage), /*tappable=*/true));
      }
    }
    if (std::string text = ShownText(item); !text.empty()) {
      items.push_back(Describe(node, ShownPart(node, item), std::move(text), /*tappable=*/false));
    }
  }
  return items;
}

Vec2 FlipY(Vec2 position) { return {position.x, Screen::Height() - position.y}; }

}  // namespace quillet
