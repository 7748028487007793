/*
 * Keeps a node's layout in step with what changes after it is built: the screen's orientation, a
 * size, a label's text. Each free function adds a small component to the node, and that component
 * does the watching and calls back or resizes.
 */
#include "screens/kit/Widget.h"

#include <optional>

#include "platform/engine/Screen.h"
#include "platform/ui/Text.h"

namespace quillet::kit {
namespace {

class TurnWatcher : public Component {
 public:
  explicit TurnWatcher(std::function<void(bool)> place) : place_(std::move(place)) { Look(); }
  void OnEnabled() override { Look(); }
  void Update() override { Look(); }
  double IdleSeconds() const override {
    return landscape_ == Screen::IsLandscape() ? Time::kForever : 0;
  }

 private:
  void Look() {
    const bool landscape = Screen::IsLandscape();
    // The empty optional equals neither true nor false, so the look in the constructor always
    // places; later looks do so only after a turn.
    if (std::exchange(landscape_, landscape) != landscape) place_(landscape);
  }

  std::function<void(bool)> place_;
  std::optional<bool> landscape_;
};

class SizeWatcher : public Component {
 public:
  // Nothing runs here: the first reaction waits for OnEnabled.
  explicit SizeWatcher(Action react) : react_(std::move(react)) {}
  void OnEnabled() override { react_(); }
  void OnSizeChanged() override { react_(); }

 private:
  Action react_;
};

}  // namespace

void WhenTurned(Node& node, std::function<void(bool landscape)> place) {
  node.Add<TurnWatcher>(std::move(place));
}

void WhenResized(Node& node, Action react) { node.Add<SizeWatcher>(std::move(react)); }

namespace {

// See GrowWithText. The room beside the text is what the box had at its first layout.
class TextWidthFit : public Component {
 public:
  Ref<Text> label;
  float most = 0;

  void LateUpdate() override {
    const float labelWidth = label->node().Size().x;
    // Before layout the label has no width, and the room taken from it would be wrong for good.
    if (labelWidth <= 0) return;
    if (least_ == 0) {
      least_ = node().Size().x;
      room_ = least_ - labelWidth;
    }
    if (label->GetText() == shown_) return;
    shown_ = label->GetText();
    // A box of 300 around a label of 240 has 60 to spare, so text that wants 320 makes it 380.
    const float wanted = label->Measure(kHorizontal).preferred + room_;
    // The inner max keeps the bounds in order when `most` is below the built width, as std::clamp
    // requires.
    node().SetSize(kHorizontal, std::clamp(wanted, least_, std::max(least_, most)));
  }
  double IdleSeconds() const override {
    return least_ > 0 && label->GetText() == shown_ ? Time::kForever : 0;
  }

 private:
  std::string shown_;
  float least_ = 0;
  float room_ = 0;
};

}  // namespace

void GrowWithText(Node& box, Text& label, float most) {
  auto& fit = box.Add<TextWidthFit>();
  fit.label = label;
  fit.most = most;
}

void PlaceInLandscape(Node& node, Vec2 anchor, Vec2 offset, float scale) {
  WhenTurned(node, [=, &node, tallAnchor = node.AnchorMin(),
                    tallOffset = node.AnchoredPosition()](bool landscape) {
    node.At(landscape ? anchor : tallAnchor, landscape ? offset : tallOffset);
    // A scale of 1 leaves the node's scale alone, free for an animation to own.
    if (scale != 1) node.SetScale(landscape ? scale : 1);
  });
}

}  // namespace quillet::kit
