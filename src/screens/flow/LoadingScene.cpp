#include "game/GameFlow/LoadingScreenManager.h"
#include "platform/engine/Time.h"
#include "screens/common/Background.h"
#include "screens/flow/FlowScreens.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

// A player who waits this long, in real time, is told why.
constexpr float kNoticeAfterSeconds = 1;
// A quick change of scene happens behind a veil of the landscape, through which the screens on
// either side stay half seen: a whole cover would leave the landscape bare between them. A player
// who waits gets the whole cover, and the notice on it.
constexpr float kQuickVeil = 0.5f;
constexpr float kVeilSeconds = 0.15f;

// Holds the notice back while the overlay is up: most changes of scene are over before a player
// could read it, and then it would only flash over the scene that comes in. A notice that has
// appeared leaves with the overlay.
class PatientNotice : public Component {
 public:
  Ref<Node> notice;
  Ref<CanvasGroup> overlay;
  Ref<CanvasGroup> veil;

  void OnEnabled() override {
    waited_ = 0;
    notice->SetActive(false);
    veil->SetAlpha(0);
  }
  void Update() override {
    waited_ += Time::RealDelta();
    const float target = notice->ActiveSelf() ? 1 : kQuickVeil;
    veil->SetAlpha(std::min(target, veil->Alpha() + Time::RealDelta() / kVeilSeconds));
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
}

}  // namespace quillet
