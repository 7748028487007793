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
// Where no picture of the screen can be had, the overlay is a veil of the landscape, which
// thickens while the old scene goes and thins as the new one comes.
constexpr float kVeilSeconds = 0.16f;

// Holds the notice back while the overlay is up: most changes of scene are over before a player
// could read it, and then it would only flash over the scene that comes in. A notice that has
// appeared leaves with the overlay.
//
// The overlay holds the screen as the player last saw it, and the new scene comes in under it: as
// the overlay lifts, the one screen fades into the other. Faded through the landscape, the two
// left a moment of bare landscape between them.
class PatientNotice : public Component {
 public:
  Ref<Node> notice;
  Ref<CanvasGroup> overlay;
  Ref<CanvasGroup> veil;
  Ref<ScreenStill> screen;

  void OnEnabled() override {
    waited_ = 0;
    notice->SetActive(false);
    // The splash has faded to the landscape already: nothing is left to fade out of it.
    const GameFlow* flow = GameFlow::i();
    const bool fromSplash = flow && flow->IsSplashScene();
    const bool still = !fromSplash && screen->Take();
    screen->node().SetActive(still);
    veil->SetAlpha(fromSplash ? 1 : 0);
  }
  void Update() override {
    waited_ += Time::RealDelta();
    // Under the picture it would show through as the overlay lifts.
    if (!screen->node().ActiveSelf()) {
      veil->SetAlpha(std::min(1.f, veil->Alpha() + Time::RealDelta() / kVeilSeconds));
    }
    if (notice->ActiveSelf()) return;
    if (waited_ >= kNoticeAfterSeconds && overlay->Alpha() >= 1) notice->SetActive(true);
  }

 private:
  float waited_ = 0;
};

}  // namespace

// The overlay shows the same landscape as the scenes on either side of it, so nothing flashes.
void BuildLoadingScene(Node& scene) {
  auto& loading = scene.AddChild("LoadingScreen").Add<LoadingScreenManager>();
  loading.delay = 0.1f;

  Node& overlay = kit::ScreenCanvas(loading.node(), "Overlay", Layer::kLoading);
  overlay.Add<HitArea>();
  Node& landscape = BuildBackgroundMirror(overlay);
  Node& still = overlay.AddChild("Still").Stretch().SetActive(false);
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
  patience.screen = still.Add<ScreenStill>();
}

}  // namespace quillet
