#include "game/level/PopUpWin.h"
#include "meta/streak/StreakMarkerPanel.h"
#include "platform/engine/Screen.h"
#include "screens/common/Background.h"
#include "screens/flow/FlowScreens.h"
#include "screens/kit/Kit.h"
#include "screens/level/LevelFrame.h"
#include "screens/progress/ProgressScreens.h"

namespace quillet {
namespace {

constexpr float kShowSeconds = 1.6f;
// Until this share of the show has passed, the player watches the last word land.
constexpr float kLastWord = 0.35f;
// The praise sits on a dark plate, so that it stays legible while the confetti falls past.
constexpr Vec2 kPraiseSize{760, 104};
constexpr float kPraiseWidest = 1000;
// The board has gone behind it by then, and the next level comes in once it has faded: no longer
// than the next board's wait before it fades in.
constexpr float kFadeOutSeconds = 0.35f;
// The crest's scale on a wide screen without the streak's card.
constexpr float kLowCrest = 0.8f;

// The parts that spring up one after the other.
struct WinPieces {
  CanvasGroup& curtain;
  Node& crest;  // holds the next three
  Node& rays;
  Node& star;
  Node& ribbon;
  Node& details;  // the praise, or the streak
  Node& button;

  void Pose(float progress) const {
    const float t = ease::Within(progress, kLastWord, 1);
    curtain.SetAlpha(ease::Within(t, 0, 0.3f));
    const auto arrival = [t](float from, float to) {
      return ease::Spring(ease::Within(t, from, to));
    };
    rays.SetScale(ease::Out(ease::Within(t, 0, 0.7f)));
    star.SetScale(arrival(0, 0.45f));
    star.SetRotation(50 * (1 - arrival(0, 0.55f)));
    ribbon.SetScale({arrival(0.15f, 0.5f), arrival(0.15f, 0.35f)});
    details.SetScale(arrival(0.35f, 0.7f));
    button.SetScale(arrival(0.5f, 0.85f));
  }

  // Beside the streak's card, a wide screen has the crest on the left. Above it, the crest is
  // smaller, so that the star stays below the header and the button clear of the praise.
  void Arrange(bool withStreak, bool landscape) const {
    if (withStreak && landscape) return Place({-490, -60}, {450, 90}, {450, -320});
    if (withStreak) return Place({0, 340}, {0, -270}, {0, -710});
    if (landscape) return Place({0, 20}, {0, -230}, {0, -390}, kLowCrest);
    Place({0, 180}, {0, -140}, {0, -460});
  }

  void Place(Vec2 crestAt, Vec2 detailsAt, Vec2 buttonAt, float crestScale = 1) const {
    crest.SetScale(crestScale);
    crest.SetAnchoredPosition(crestAt);
    details.SetAnchoredPosition(detailsAt);
    button.SetAnchoredPosition(buttonAt);
  }
};

Animator& AddEntrance(Node& root, const WinPieces& pieces, Node& streak) {
  const auto arrange = [pieces, &streak] {
    pieces.Arrange(streak.ActiveSelf(), Screen::IsLandscape());
  };
  kit::WhenResized(root, arrange);
  const Animator::Clip show{
      .seconds = kShowSeconds, .pose = [pieces](float t) { pieces.Pose(t); }, .onEnter = arrange};
  return root.Add<Animator>()
      .AddState("Hidden", {.pose = [pieces](float) { pieces.Pose(0); }})
      .AddState("Show", show)
      .AddState("Show_Streak", show);
}

}  // namespace

Node& BuildWinPopUp(Node& parent) {
  Node& root = kit::ScreenCanvas(parent, "PopUpWin", Layer::kWin);
  auto& curtain = root.AddChild("Curtain").Stretch().Add<CanvasGroup>();
  Node& landscape = BuildBackgroundMirror(curtain.node());  // hides the board
  kit::Dimmer(curtain.node());
  auto& win = root.Add<PopUpWin>();
  win.landscapeCG = landscape.Add<CanvasGroup>();
  win._fadePopUp = kit::Fader(root);
  win._timeToFade = kFadeOutSeconds;

  // What the card shows over its curtain, which goes first as the card leaves onto the next board.
  Node& content = root.AddChild("Content").Stretch();
  win.contentCG = content.Add<CanvasGroup>();
  Node& confetti = kit::ConfettiArea(content, kLevelHeaderHeight);
  Node& crest = content.AddChild("Crest");
  Node& rays = crest.AddChild("Rays").At(kCentre, {0, 130});
  kit::Rays(rays, 1500, palette::kHoney.WithAlpha(0.32f));
  win._endGameParticles =
      kit::Confetti(confetti, crest.AddChild("ConfettiFrom").At(kCentre, {0, 60})).Hidden();
  Node& star = kit::Icon(crest, "icon/star", 460).At(kCentre, {0, 150});
  Node& ribbon = kit::Ribbon(crest, "<LEVEL_COMPLETE>").At(kCentre, {0, -150});
  win.ParticlesOrigin = star;

  Node& details = content.AddChild("Details");
  Node& praise =
      kit::Shape(details, "shape/pill", palette::kShade).Named("Praise").Sized(kPraiseSize);
  kit::GrowWithText(praise,
                    *kit::Label(praise, "<WELL_PLAYED>", 56, kWhite).Stretch({36, 8, 36, 8}),
                    kPraiseWidest);
  win.winTextGO = praise;
  win.streakMarkerPanel = BuildStreakCard(details);
  Node& button =
      kit::Button(content, "Continue", "<CONTINUE>").OnClick(win, &PopUpWin::ContinueLevelClicked);

  win._animator = AddEntrance(root, {curtain, crest, rays, star, ribbon, details, button},
                              win.streakMarkerPanel->node());
  return root;
}

}  // namespace quillet
