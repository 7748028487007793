#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"

namespace quillet {

class CanvasGroup;
class LayoutElement;

// Keeps a scene's layout clear of the banner. All heights are in canvas units.
class BannerSpace_Changer : public Component {
 public:
  bool deactivateWhenNoAds = false;
  bool resizeWithBanner = false;
  std::vector<Ref<Node>> BannersGO;  // on, unless the player has no ads and that is heeded
  std::vector<Ref<LayoutElement>> BannersLE;
  Ref<Node> CanvasRT;
  float ExtraHeight = 15;
  Ref<CanvasGroup> alphaCG;  // optional; shows along with the banner

  void OnEnabled() override;
  void Update() override { UpdateBanner(); }
  double IdleSeconds() const override;

 private:
  void loadedBanner();
  void UpdateBanner();
  void SetLEHeight(float height);
  void SetCG(bool active);

  static inline PerRun<float> currentBannerHeight{60.f};
  static inline PerRun<bool> bannerLoadedFirstTime;

  std::optional<float> currentHeight;
};

}  // namespace quillet
