#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "platform/engine/Time.h"
#include "screens/common/Background.h"
#include "screens/flow/FlowScreens.h"
#include "screens/kit/Kit.h"
#include "ui/toolkit/ScreenStill.h"

namespace quillet {
namespace {

// A player who waits this long, in real time, is told why.
constexpr float kNoticeAfterSeconds = 1;

// Holds the notice back while the overlay is up: most changes of scene are over before a player
// could read it, and then it would only flash over the scene that comes in. A notice that has
// appeared leaves with the overlay.
//
// The old scene goes on under the clear overlay while the new one loads. As it goes, its last
// picture is held until the new one is whole, and then gives way to it in one frame: faded
// into each other, the two screens mixed their letters and buttons; faded through the landscape,
// they left a moment of bare landscape between them; cut as the new scene woke, a level showed its
// wheel empty while the letters spread. After the splash the picture held is the splash's last,
// or else the overlay shows the landscape that the splash faded to.
class PatientNotice : public Component {
 public:
  Ref<Node> notice;
  Ref<CanvasGroup> overlay;
  Ref<CanvasGroup> veil;
  Ref<ScreenStill> splash;

  void OnEnabled() override {
    waited_ = 0;
    notice->SetActive(false);
    const GameFlow* flow = GameFlow::i();
    const bool afterSplash = flow && flow->IsSplashScene();
    veil->SetAlpha(0);
    splash->node().SetActive(afterSplash && SplashPictureHeld() && splash->Take());
    if (afterSplash && !splash->node().ActiveSelf()) veil->SetAlpha(1);
  }
  void Update() override {
    waited_ += Time::RealDelta();
    if (notice->ActiveSelf()) return;
    if (waited_ >= kNoticeAfterSeconds && overlay->Alpha() >= 1) notice->SetActive(true);
  }

 private:
  float waited_ = 0;
};

}  // namespace

// After the splash the overlay shows what the splash left on the screen, and elsewhere nothing but
// its notice, so nothing flashes.
void BuildLoadingScene(Node& scene) {
  auto& loading = scene.AddChild("LoadingScreen").Add<LoadingScreenManager>();
  loading.delay = 0.1f;

  Node& overlay = kit::ScreenCanvas(loading.node(), "Overlay", Layer::kLoading);
  overlay.Add<HitArea>();
  Node& landscape = BuildBackgroundMirror(overlay);
  Node& still = kit::ScreenCanvas(loading.node(), "Still", Layer::kLoadingStill)
                    .AddChild("Still")
                    .Stretch()
                    .SetActive(false);
  still.Add<Image>();
  loading.SceneThings = overlay;
  loading.myCG = kit::Fader(overlay);

  Node& notice = overlay.AddChild("Notice").At(kBottom, {0, 200}).Sized({520, 104});
  kit::PopIn(notice);
  kit::Shape(notice, "shape/pill", palette::kShade);
  loading.iconLoading = kit::Icon(notice, "glyph/spinner", 64).At(kLeft, {60, 0});
  loading.loadingText = kit::Label(notice, "", 46, kWhite).Stretch({116, 0, 24, 0}).Aligned(kLeft);

  auto& patience = overlay.Add<PatientNotice>();
  patience.notice = notice;
  patience.overlay = overlay.Get<CanvasGroup>();
  patience.veil = landscape.Add<CanvasGroup>();
  patience.splash = still.Add<ScreenStill>();
  loading.still = patience.splash;
}

}  // namespace quillet
