#include "screens/kit/Widget.h"

#include <optional>

#include "platform/engine/Screen.h"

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
    if (std::exchange(landscape_, landscape) != landscape) place_(landscape);
  }

  std::function<void(bool)> place_;
  std::optional<bool> landscape_;
};

class SizeWatcher : public Component {
 public:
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

void PlaceInLandscape(Node& node, Vec2 anchor, Vec2 offset, float scale) {
  WhenTurned(node, [=, &node, tallAnchor = node.AnchorMin(),
                    tallOffset = node.AnchoredPosition()](bool landscape) {
    node.At(landscape ? anchor : tallAnchor, landscape ? offset : tallOffset);
    if (scale != 1) node.SetScale(landscape ? scale : 1);
  });
}

}  // namespace quillet::kit
