#include "screens/common/Background.h"

#include "screens/kit/Kit.h"
#include "ui/BackgroundCanvas/BG_Controller.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/BackgroundCanvas/FakeBackground.h"

namespace quillet {
namespace {

// A new landscape comes in while nothing stands in front of it, and the next board waits for it.
// Quickly, as a change of scenery: over most of a second, the two landscapes stood one through
// the other for several pictures.
constexpr float kNewLandscapeSeconds = 0.15f;

Image& AddLandscape(Node& parent, std::string name) {
  auto& image = parent.AddChild(std::move(name)).Stretch().Add<Image>();
  image.SetFit(Image::Fit::kCover);
  return image;
}

}  // namespace

Node& BuildBackground(Node& parent) {
  Node& root = kit::ScreenCanvas(parent, "Background", Layer::kBackground);
  Node& pictures = root.AddChild("Pictures").Stretch();
  root.Add<BG_Controller>().BG = pictures;
  kit::SafeArea(root);  // the first fitter watches for all, and this canvas is always active

  auto& canvas = root.Add<BackgroundCanvas>();
  canvas.dontDestroyOnLoad = true;
  canvas.transitionDuration = kNewLandscapeSeconds;
  canvas.background = AddLandscape(pictures, "Current");
  canvas.backgroundTransition = AddLandscape(pictures, "Next");
  canvas.canvasGroupTransition = canvas.backgroundTransition->node().Add<CanvasGroup>();
  return root;
}

Node& BuildBackgroundMirror(Node& parent) {
  Node& root = parent.AddChild("BackgroundMirror").Stretch();
  AddLandscape(root, "Current");
  AddLandscape(root, "Next").node().Add<CanvasGroup>();
  root.Add<FakeBackground>();
  return root;
}

}  // namespace quillet
