#include "meta/progression/PopUpNewLevel.h"
#include "meta/progression/PopUpNewLevel_Reward.h"
#include "screens/common/Background.h"
#include "screens/kit/Kit.h"
#include "screens/level/LevelFrame.h"
#include "screens/progress/ProgressScreens.h"
#include "ui/toolkit/UIGradient.h"
#include "ui/toolkit/UIGradient_Anim.h"

namespace quillet {
namespace {

// The way on comes as soon as the card has sprung in, also where the prize wheel follows: an early
// tap leaves the rank's coins booked, and only their flight to the counter is skipped. The wheel
// keeps its own time, and comes onto the card's dimmer.
constexpr float kButtonAt = 0.8f;
constexpr float kButtonSpringSeconds = 0.3f;
constexpr float kShowSeconds = 3 + kButtonSpringSeconds;
constexpr Vec2 kDrawerSize{760, 440};
constexpr Vec2 kPrizeAt{0, -44};
// A named unlock's picture stands a little higher and smaller, between the heading and the name.
constexpr Vec2 kNamedPrizeAt{0, -14};
constexpr float kPrizeSize = 240, kNamedPrizeSize = 200;

Node& AddDrawer(Node& panel, const char* name) {
  return kit::Card(panel, kDrawerSize).Named(name).Hidden();
}

kit::LabelWidget AddHeading(Node& drawer, std::string text) {
  return kit::Label(drawer, std::move(text), 54).At(kTop, {0, -78}).Sized({680, 80});
}

kit::Widget<Image> AddPrize(Node& parent, const char* sprite) {
  return kit::Icon(parent, sprite, kPrizeSize).At(kCentre, kPrizeAt);
}

// The picture of an unlock, with its name under it, and over it when the picture swells.
kit::Widget<Image> AddNamedPrize(Node& drawer, PopUpNewLevel_Reward& reward) {
  const auto picture = kit::Icon(drawer, "", kNamedPrizeSize).At(kCentre, kNamedPrizeAt);
  reward.NameText =
      kit::Label(drawer, "", 48, palette::kPlum).At(kBottom, {0, 66}).Sized({680, 64});
  return picture;
}

kit::LabelWidget AddAmount(Node& parent, Color color) {
  return kit::Label(parent, "", 104, color).At(kCentre, {240, -50}).Sized({220, 130});
}

PopUpNewLevel_Reward& AddNextUnlock(Node& panel) {
  Node& card = AddDrawer(panel, "NextUnlock");
  auto& drawer = card.Add<PopUpNewLevel_Reward>();
  drawer.NextLevel_text = AddHeading(card, "");
  drawer.RewardImage = AddNamedPrize(card, drawer);
  return drawer;
}

PopUpNewLevel_Reward& AddCoins(Node& panel) {
  Node& card = AddDrawer(panel, "Coins");
  auto& drawer = card.Add<PopUpNewLevel_Reward_RouletteLocked>();
  AddHeading(card, "<RANK_REWARD>");
  AddPrize(card, "icon/coins_medium").At(kCentre, {-120, -44});
  drawer.MoneyText = AddAmount(card, palette::kLeaf).At(kCentre, {140, -50});
  return drawer;
}

// The lock rattles, and then the picture bursts into colour.
void AnimateUnlocking(PopUpNewLevel_Reward_Unlock& drawer, Node& rays, Node& sparkles) {
  const auto rattle = [&drawer, &rays](float t) {
    drawer.RewardImage->node().SetRotation(14 * ease::Wobble(ease::Within(t, 0.6f, 1)));
    drawer.Bonus->SetScale(0);
    rays.SetScale(0);
  };
  const auto burst = [&drawer, &rays](float t) {
    drawer.RewardImage->node().SetScale(1 + 0.3f * ease::Arch(t));
    drawer.Bonus->SetScale(ease::Spring(t));
    rays.SetScale(ease::Out(t));
  };
  const auto open = [&drawer, &sparkles] {
    drawer.ANIMATOR_SetImageToUnlocked();
    drawer.ANIMATOR_PlayUnlockSound();
    sparkles.SetActive(false).SetActive(true);
  };
  drawer.node()
      .Add<Animator>()
      .AddState("Locked", {.seconds = 1.3f,
                           .pose = rattle,
                           .next = "Open",
                           .onEnter = [&sparkles] { sparkles.SetActive(false); }})
      .AddState("Open", {.seconds = 0.4f, .pose = burst, .onEnter = open});
}

PopUpNewLevel_Reward& AddUnlock(Node& panel) {
  Node& card = AddDrawer(panel, "Unlock");
  auto& drawer = card.Add<PopUpNewLevel_Reward_Unlock>();
  Node& rays = kit::Rays(card, 360, palette::kHoney.WithAlpha(0.7f)).At(kCentre, kNamedPrizeAt);
  // Behind the words, as the rays are: in front, they crossed out the unlock's name.
  Node& sparkles = kit::Sparkles(card, 24, 240).At(kCentre, kNamedPrizeAt).Hidden();
  AddHeading(card, "<UNLOCKED>");
  drawer.RewardImage = AddNamedPrize(card, drawer);
  const auto bonus = AddAmount(card, palette::kInk).At(kCentre, kNamedPrizeAt + Vec2{230, -6});
  drawer.Bonus = bonus;
  drawer.BonusText = bonus;
  drawer.colorDic = {{"Bullseye", palette::kCoral}, {"Rocket", palette::kSky}};
  AnimateUnlocking(drawer, rays, sparkles);
  return drawer;
}

void AddPanels(Node& details, PopUpNewLevel& popUp, Text& rank) {
  Node& praise = AddDrawer(details, "NoUnlock");
  popUp.NoUnlock = praise.Add<PopUpNewLevel_Inner>();
  popUp.NoUnlock->RankText = rank;
  AddHeading(praise, "<RANK_KEEP_GOING>");
  AddPrize(praise, "icon/trophy");

  Node& drawers = details.AddChild("WithUnlock");
  auto& panel = drawers.Add<PopUpNewLevel_Inner_Unlock>();
  panel.RankText = rank;
  panel.NoUnlock = AddNextUnlock(drawers);
  panel.NoRoulette = AddCoins(drawers);
  panel.Unlock = AddUnlock(drawers);
  popUp.WithUnlock = panel;
}

// A light that wanders round the picture.
void AddSheen(Node& picture) {
  picture.Add<UIGradient>().m_color1 = Color::Hex(0xe2d0f0);
  auto& sheen = picture.Add<UIGradient_Anim>();
  sheen.Animate_Offset = false;
  sheen.Animate_Angle = true;
}

// Side by side, the crest's ribbon reaches further out than the card: so the crest stands nearer
// the middle, and both keep as far from their sides of the screen.
constexpr float kLandscapeCrestX = 400;
constexpr float kLandscapeDetailsX = 470;

Node& AddPlace(Node& parent, const char* name, Vec2 portrait, Vec2 landscape) {
  Node& place = parent.AddChild(name).At(kCentre, portrait);
  kit::PlaceInLandscape(place, kCentre, landscape);
  return place;
}

}  // namespace

Node& BuildLevelUpPopUp(Node& parent) {
  Node& root = kit::ScreenCanvas(parent, "PopUpNewLevel", Layer::kLevelUp);
  Node& landscape = BuildBackgroundMirror(root);
  kit::Dimmer(root);
  auto& popUp = root.Add<PopUpNewLevel>();
  popUp.landscape = landscape;
  popUp.landscapeCG = landscape.GetOrAdd<CanvasGroup>();
  popUp.myCG = root.GetOrAdd<CanvasGroup>();
  // Behind the card, as behind the win popup's crest: in front, it crossed out the ribbon's title.
  Node& confetti = kit::ConfettiArea(root, kLevelHeaderHeight);
  // What the card says, apart from its dimmer: it goes as soon as the player goes on.
  Node& card = root.AddChild("Card").Stretch();
  popUp.contentCG = card.Add<CanvasGroup>();

  Node& crest = AddPlace(card, "Crest", {0, 340}, {-kLandscapeCrestX, -60});
  kit::Rays(crest, 1500, Color::Hex(0xc9aaff, 0.35f)).At(kCentre, {0, 130});
  popUp._endGameParticles =
      kit::Confetti(confetti, crest.AddChild("ConfettiFrom").At(kCentre, {0, 130})).Hidden();
  Node& star = kit::Icon(crest, "icon/rank_star", 460).At(kCentre, {0, 150});
  AddSheen(star);
  const auto rank = kit::Label(star, "", 170, kWhite).Stretch({120, 140, 120, 110}).Shadowed();
  rank->Set(&TextStyle::wraps, false);
  Node& ribbon = kit::Ribbon(crest, "<NEW_RANK>", palette::kPlum).At(kCentre, {0, -150});

  Node& details = AddPlace(card, "Details", {0, -270}, {kLandscapeDetailsX, 60}).AddChild("Panels");
  AddPanels(details, popUp, *rank);
  Node& button = kit::Button(AddPlace(card, "Way", {0, -710}, {kLandscapeDetailsX, -320}),
                             "Continue", "<CONTINUE>")
                     .OnClick(popUp, &PopUpNewLevel::ContinueLevelClicked);
  popUp.wayCG = button.GetOrAdd<CanvasGroup>();

  const auto show = [&star, &ribbon, &details, &button](float t) {
    const auto arrival = [now = t * kShowSeconds](float at, float seconds) {
      return ease::Spring(ease::Within(now, at, at + seconds));
    };
    star.SetScale(arrival(0, 0.5f));
    star.SetRotation(-144 * (1 - arrival(0, 0.7f)));
    ribbon.SetScale({arrival(0.15f, 0.4f), arrival(0.15f, 0.25f)});
    details.SetScale(arrival(0.35f, 0.4f));
    button.SetActive(t * kShowSeconds > kButtonAt)
        .SetScale(arrival(kButtonAt, kButtonSpringSeconds));
  };
  popUp._animator = root.Add<Animator>()
                        .AddState("Hidden", {.pose = [show](float) { show(0); }})
                        .AddState("Show", {.seconds = kShowSeconds, .pose = show});
  return root;
}

}  // namespace quillet
