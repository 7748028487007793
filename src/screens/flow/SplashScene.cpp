#include "foundation/Corvel/OstrelController.h"
#include "screens/common/Background.h"
#include "screens/flow/FlowScreens.h"
#include "screens/kit/Kit.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {

void BuildSplashScene(Node& scene) {
  Node& loader = scene.AddChild("OstrelController");
  loader.Add<OstrelController>();
  loader.Add<ResolutionChecker>();
  BuildBackground(scene);

  Node& splash = kit::ScreenCanvas(scene, "SplashCanvas", Layer::kSplash);
  kit::Dimmer(splash, palette::kCream);
  kit::Picture(splash, "brand/logo").Sized({860, 400});
}

}  // namespace quillet
