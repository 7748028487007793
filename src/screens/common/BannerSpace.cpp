#include "screens/common/BannerSpace.h"

#include "Ads/AdManager.h"
#include "Ads/BannerSpace_Changer.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

Node& AddStrip(Node& parent) {
  Node& space = parent.AddChild("BannerSpace").Pivoted(kBottom).Span(kBottomLeft, kBottomRight);
  space.Add<LayoutElement>();
  space.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::kPreferred;
  return space;
}

// Shows the shade only while a banner is on the screen, which is drawn over every canvas of the
// game; a shade over no banner would darken the foot of the popup twice.
class BannerShade : public Component {
 public:
  Ref<Node> shade;

  void Update() override { shade->SetActive(Wanted()); }
  // The banner's state changes only in frames and in what other threads post, which wakes the
  // window.
  double IdleSeconds() const override {
    return shade->ActiveSelf() == Wanted() ? Time::kForever : 0;
  }

 private:
  static bool Wanted() { return AdManager::Banner_Shown() && AdManager::Banner_isLoaded(); }
};

}  // namespace

Node& AddBannerSpace(Node& safeArea, Node& content) {
  Node& space = AddStrip(safeArea);
  KeepAbove(space, content);
  return space;
}

void FitToBanner(Node& space, Node& canvas) {
  auto& changer = space.Add<BannerSpace_Changer>();
  changer.resizeWithBanner = true;
  changer.BannersLE = {space.Get<LayoutElement>()};
  changer.CanvasRT = canvas;
}

Node& AddBannerShade(Node& popUp, Color dimmer) {
  Node& space = AddStrip(popUp);
  FitToBanner(space, popUp);
  // The margin above the banner is darkened by the popup's own dimmer.
  Node& shade =
      space.AddChild("Shade").Stretch({.top = space.Get<BannerSpace_Changer>()->ExtraHeight});
  shade.Add<Canvas>(Layer::kBannerShade, Canvas::Space::kOverlay);
  kit::Dimmer(shade, dimmer);
  space.Add<BannerShade>().shade = shade.SetActive(false);
  return space;
}

void KeepAbove(Node& space, Node& content) {
  kit::WhenResized(space, [&] { content.Stretch({.bottom = space.Size().y}); });
}

}  // namespace quillet
