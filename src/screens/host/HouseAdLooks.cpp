#include "screens/host/HouseAdLooks.h"

#include <cmath>
#include <memory>

#include "game/GameFlow/LoadingScreenManager.h"
#include "platform/desktop/HouseAds.h"
#include "platform/engine/Scenes.h"
#include "screens/kit/Kit.h"
#include "ui/toolkit/ScreenStill.h"

namespace quillet {

namespace {

struct Pitch {
  const char* picture;
  const char* title;
  const char* text;
  Color color;
};

constexpr Pitch kPitches[] = {
    {"ads/bonus_words", "<AD_BONUS_TITLE>", "<AD_BONUS_TEXT>", palette::kSky},
    {"ads/bees", "<AD_BEES_TITLE>", "<AD_BEES_TEXT>", palette::kLeaf},
    {"ads/daily_gift", "<AD_GIFT_TITLE>", "<AD_GIFT_TEXT>", palette::kPlum},
    {"ads/hints", "<AD_HINTS_TITLE>", "<AD_HINTS_TEXT>", palette::kCoral},
    {"ads/trace", "<AD_TRACE_TITLE>", "<AD_TRACE_TEXT>", palette::kSky},
};

Node& AddAdMark(Node& parent) {
  // Wide enough for the longest language's word, at a size that can be read.
  Node& mark = parent.AddChild("AdMark").Sized({200, 64});
  kit::Shape(mark, "shape/pill", palette::kHoney);
  kit::Label(mark, "<AD_MARK>", 38).Stretch({16, 2, 16, 2});
  return mark;
}

// The banner comes and goes with the screens under it: it eases in rather than popping up in
// one frame over a board that is still fading in, and eases out as a popup comes over the board.
// When the scene itself goes, the banner goes with it at once.
void FadeWhenShownAndHidden(Node& banner) {
  constexpr float kFadeInSeconds = 0.5f;
  constexpr float kFadeOutSeconds = 0.3f;
  auto& appearance = banner.Add<Animator>();
  appearance.realTime = true;
  CanvasGroup& group = *banner.Get<CanvasGroup>();
  const auto from = std::make_shared<float>(1);  // it may leave before it has quite come
  const auto leave = [&banner, &group, from] {
    *from = group.Alpha();
    if (Scenes::Loading() || LoadingScreenManager::isActive()) banner.SetActive(false);
  };
  appearance
      .AddState(HouseAds::kBannerArriving,
                {.seconds = kFadeInSeconds,
                 .pose = [&group](float t) { group.SetAlpha(ease::InOut(t)); }})
      .AddState(HouseAds::kBannerLeaving,
                {.seconds = kFadeOutSeconds,
                 .pose = [&group, from](float t) { group.SetAlpha(*from * (1 - ease::InOut(t))); },
                 .events = {{1, [&banner] { banner.SetActive(false); }}},
                 .onEnter = leave});
}

Node& BuildBanner(Node& parent, AdViewPosition position, Color background) {
  constexpr Vec2 kEdges[] = {kTop,    kTop,    kTop,    kCentre, kCentre,
                             kCentre, kBottom, kBottom, kBottom};
  const Vec2 edge = kEdges[static_cast<int>(position)];
  Node& root = kit::ScreenCanvas(parent, "BannerAd", Layer::kBanner, Canvas::Space::kOverlay);
  Node& strip = root.AddChild("Strip").Pivoted(edge).Span({0, edge.y}, {1, edge.y});
  strip.SetSize(kVertical, HouseAds::kBannerHeight);
  kit::Shape(strip, "shape/pixel", background);

  Node& pitch = strip.AddChild("Pitch").Sized({1040, HouseAds::kBannerHeight});
  kit::Icon(pitch, "icon/book", 88).At(kLeft, {56, 0});
  kit::Label(pitch, "<AD_BONUS_TITLE>", 38, kWhite)
      .Aligned(kLeft)
      .Sized({700, 50})
      .At(kCentre, {-50, 22});
  kit::Label(pitch, "<AD_BONUS_TEXT>", 28, palette::kSand)
      .Aligned(kLeft)
      .Sized({700, 40})
      .At(kCentre, {-50, -24});
  AddAdMark(pitch).At(kRight, {-110, 0});
  FadeWhenShownAndHidden(root);
  return root;
}

Routine CountDown(float seconds, Ref<Image> ring, Ref<Text> number, Action watched) {
  const auto show = [=](float progress) {
    ring->SetFillAmount(1 - progress);
    number->SetText(std::to_string(static_cast<int>(std::ceil(seconds * (1 - progress)))));
  };
  co_await Tween(seconds, show, Time::RealDelta);
  watched();
}

// It starts to count when the ad appears.
class Countdown : public Component {
 public:
  float seconds = 0;
  Ref<Image> ring;
  Ref<Text> number;
  Action watched;

  void OnEnabled() override { StartRoutine(CountDown(seconds, ring, number, watched)); }
};

void AddCountdown(Node& area, float seconds, Action watched) {
  Node& dial = area.AddChild("Countdown").At(kTopRight, {-230, -96}).Sized({104, 104});
  kit::Shape(dial, "shape/circle", palette::kShade);
  auto& countdown = dial.Add<Countdown>();
  countdown.seconds = seconds;
  countdown.ring = kit::Shape(dial, "shape/ring", kWhite);
  countdown.number = kit::Label(dial, "", 48, kWhite).Stretch();
  countdown.watched = std::move(watched);
}

// The game goes on behind the ad for a moment as it loses the focus, and may put its screen away
// then: the ad fades in over a still of the screen as the player saw it.
void HoldTheScreen(Node& ad) {
  Node& still = ad.AddChild("Still").Stretch();
  still.Add<Image>();
  still.SetActive(still.Add<ScreenStill>().Take());
}

Node& BuildFullScreen(Node& parent, HouseAds::Spot spot, Action watched, Action left) {
  const Pitch& pitch = kPitches[spot.number % std::size(kPitches)];
  Node& root = kit::ScreenCanvas(parent, "Ad", Layer::kHostWindow, Canvas::Space::kOverlay);
  HoldTheScreen(root);
  // It comes in over the screen that it interrupts rather than cutting it away, briefly: the player
  // has not asked for it.
  constexpr float kFadeInSeconds = 0.25f;
  Node& face = root.AddChild("Face").Stretch();
  kit::FadeIn(face, kFadeInSeconds);
  kit::Dimmer(face, pitch.color.Shaded(0.8f));
  Node& area = kit::SafeArea(face);

  Node& art = area.AddChild("Art").At(kCentre, {0, 230}).Sized({900, 640});
  kit::PlaceInLandscape(art, kCentre, {-440, -20}, 0.95f);
  kit::Icon(art, "shape/rays", 1500, kWhite.WithAlpha(0.14f));
  Node& card = kit::Card(art, {900, 650});
  kit::Picture(card, pitch.picture).Stretch({24, 24, 24, 36});
  kit::PopIn(card);

  Node& words = area.AddChild("Words").At(kCentre, {0, -370}).Sized({840, 440});
  kit::PlaceInLandscape(words, kCentre, {470, -20});
  kit::Label(words, pitch.title, 84, kWhite).Shadowed().Sized({840, 120}).At(kTop, {0, -60});
  kit::Label(words, pitch.text, 50, kWhite).Sized({800, 150}).At(kTop, {0, -210});
  if (spot.rewarded) {
    Node& note = words.AddChild("RewardNote").At(kBottom, {0, 50}).Sized({800, 92});
    kit::Shape(note, "shape/pill", palette::kShade);
    kit::Label(note, "<AD_REWARD_NOTE>", 38, palette::kHoney).Stretch({36, 6, 36, 6});
  }

  AddAdMark(area).At(kTopLeft, {115, -96});
  AddCountdown(area, spot.seconds, std::move(watched));
  kit::CloseButton(area).At(kTopRight, {-96, -96}).OnClick(std::move(left));
  return root;
}

}  // namespace

HouseAds::Looks HouseAdLooks() { return {BuildBanner, BuildFullScreen}; }

}  // namespace quillet
