#include "screens/rewards/RewardLooks.h"

namespace quillet {

void FillSlate(RewardSlateView& slate, Node& tile) {
  kit::Shadow(tile);
  kit::Shape(tile, "shape/card", palette::kCream)->SetBorderScale(0.75f);
  const auto picture = [&tile] { return kit::Icon(tile, "", 164).At(kCentre, {0, 44}); };
  slate.myRewardImage = picture();
  slate.myRewardImage_Shine = picture();
  slate.ShineAnim = ShineOver(*slate.myRewardImage_Shine);

  const auto pill =
      kit::Shape(tile, "shape/pill", palette::kInk).At(kBottom, {0, 64}).Sized({206, 68});
  slate.amountBackImage = pill;
  slate.myAmountText = kit::Label(pill, "", 50).Stretch({14, 0, 14, 0});
  slate.myAmountText->Set(&TextStyle::wraps, false);
  slate.myCG = slate.node().GetOrAdd<CanvasGroup>();
}

ShineAnimation ShineOver(Image& image, float seconds) {
  image.SetShineWidth(0.3f);
  return {.ShineImage = image, .Duration = seconds};
}

}  // namespace quillet
