#include "screens/common/BannerSpace.h"

#include "Ads/BannerSpace_Changer.h"
#include "screens/kit/Kit.h"

namespace quillet {

Node& AddBannerSpace(Node& safeArea, Node& content) {
  Node& space = safeArea.AddChild("BannerSpace").Pivoted(kBottom).Span(kBottomLeft, kBottomRight);
  space.Add<LayoutElement>();
  space.Add<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::kPreferred;
  kit::WhenResized(space, [&] { content.Stretch({.bottom = space.Size().y}); });
  return space;
}

void FitToBanner(Node& space, Node& canvas) {
  auto& changer = space.Add<BannerSpace_Changer>();
  changer.resizeWithBanner = true;
  changer.BannersLE = {space.Get<LayoutElement>()};
  changer.CanvasRT = canvas;
}

}  // namespace quillet
