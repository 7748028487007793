#include "game/GameFlow/LoadingScreenManager.h"
#include "screens/common/Background.h"
#include "screens/flow/FlowScreens.h"
#include "screens/kit/Kit.h"

namespace quillet {

// The overlay shows the same landscape as the scenes on either side of it, so nothing flashes.
void BuildLoadingScene(Node& scene) {
  auto& loading = scene.AddChild("LoadingScreen").Add<LoadingScreenManager>();
  loading.delay = 0.1f;

  Node& overlay = kit::ScreenCanvas(loading.node(), "Overlay", Layer::kLoading);
  overlay.Add<HitArea>();
  BuildBackgroundMirror(overlay);
  loading.SceneThings = overlay;
  loading.myCG = kit::Fader(overlay);

  Node& notice = overlay.AddChild("Notice").At(kBottom, {0, 200}).Sized({520, 104});
  kit::PopIn(notice);
  kit::Shape(notice, "shape/pill", palette::kShade);
  loading.iconLoading = kit::Icon(notice, "glyph/spinner", 64).At(kLeft, {60, 0});
  loading.loadingText = kit::Label(notice, "", 46, kWhite).Stretch({116, 0, 24, 0}).Aligned(kLeft);
}

}  // namespace quillet
