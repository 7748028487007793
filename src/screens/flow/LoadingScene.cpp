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
// The old scene goes on under the bare overlay while the new one loads. Just before the new one
// takes its place, the overlay takes a picture of the screen, which then lifts off the new scene:
// the one screen fades into the other. Faded through the landscape, the two left a moment of bare
// landscape between them.
class PatientNotice : public Component {
 public:
  Ref<LoadingScreenManager> loading;
  Ref<Node> notice;
  Ref<CanvasGroup> overlay;
  Ref<CanvasGroup> veil;
  Ref<ScreenStill> screen;

  void OnEnabled() override {
    waited_ = 0;
    notice->SetActive(false);
    screen->node().SetActive(false);
    // The splash has faded to the landscape already: nothing is left to fade out of it.
    const GameFlow* flow = GameFlow::i();
    stillToTake_ = !(flow && flow->IsSplashScene());
    veil->SetAlpha(stillToTake_ ? 0 : 1);
  }
  void Update() override {
    waited_ += Time::RealDelta();
    // Loaded, the new scene waits a moment before it takes the old one's place.
    if (stillToTake_ && loading->operationProgress() >= 1) TakeTheStill();
    if (notice->ActiveSelf()) return;
    if (waited_ >= kNoticeAfterSeconds && overlay->Alpha() >= 1) notice->SetActive(true);
  }

 private:
  void TakeTheStill() {
    stillToTake_ = false;
    const bool taken = screen->Take();
    screen->node().SetActive(taken);
    if (!taken) veil->SetAlpha(1);
  }

  bool stillToTake_ = false;
  float waited_ = 0;
};

}  // namespace

// After the splash the overlay shows the same landscape as the scenes on either side of it, and
// elsewhere the screen as it was last seen, so nothing flashes.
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
  patience.loading = loading;
  patience.notice = notice;
  patience.overlay = overlay.Get<CanvasGroup>();
  patience.veil = landscape.Add<CanvasGroup>();
  patience.screen = still.Add<ScreenStill>();
}

}  // namespace quillet
