#include "meta/DailyGift/DailyGiftPanelUI.h"
#include "meta/DailyGift/DailyGiftUI.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "screens/progress/ProgressScreens.h"
#include "screens/rewards/RewardLooks.h"

namespace quillet {
namespace {

// The list has large units of its own, and is scaled down onto the card.
constexpr float kSlateWidth = 1300;
constexpr float kRewardsWidth = 760;
// Rewards as large as their day's row lets them be, so that their amounts can be read, with
// today's Collect clear of their shadows beneath.
constexpr float kOtherDayScale = 0.92f, kTodayScale = 1.15f;
constexpr float kCollectSpringsUp = 0.25f;

DailyReward_Slate& BuildReward(Node& parent) {
  Node& root = parent.AddChild("Reward").Sized(kSlateSize);
  auto& slate = root.Add<DailyReward_Slate>();
  FillSlate(slate, root);
  return slate;
}

// A row that shrinks when it holds more than there is room for.
Node& AddRewardRow(Node& look, Vec2 position, float scale) {
  Node& row = kit::Row(look, 28).At(kCentre, position);
  row.Add<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::kPreferred;
  kit::WhenResized(row, [&row, scale] {
    row.SetScale(std::min(scale, kRewardsWidth / std::max(row.Size().x, 1.f)));
  });
  return row;
}

Node& AddLook(Node& body, DailyGiftSlate& slate, const char* name, Color face, Color ink) {
  Node& look = body.AddChild(name).Stretch({0, 14, 0, 14});
  kit::Shape(look, "shape/card", face);
  kit::Label(look, "<DAILYGIFT_DAY>", 64, ink).At(kLeft, {170, 76}).Sized({260, 84});
  slate.DayTexts.push_back(kit::Label(look, "", 136, ink).At(kLeft, {170, -32}).Sized({260, 176}));
  return look;
}

void AddPastLook(Node& body, DailyGiftSlate& slate) {
  Node& look = AddLook(body, slate, "Past", Color::Hex(0xd5efd9), palette::kLeaf.Shaded(0.8f));
  slate.PastGO = look;
  slate.Spawn_Past = AddRewardRow(look, {50, 10}, kOtherDayScale);
  slate.Spawn_Past->Add<CanvasGroup>().SetAlpha(0.6f);
  kit::Icon(look, "icon/check", 150).At(kRight, {-130, 8});
}

void AddUpcomingLook(Node& body, DailyGiftSlate& slate) {
  Node& look = AddLook(body, slate, "Upcoming", palette::kSand, palette::kSlate);
  slate.UpcomingGO = look;
  slate.Spawn_UpComing = AddRewardRow(look, {50, 10}, kOtherDayScale);
  kit::Icon(look, "glyph/lock", 104, palette::kSlate.WithAlpha(0.55f)).At(kRight, {-130, 8});
}

void AddCurrentLook(Node& body, DailyGiftSlate& slate) {
  Node& look = AddLook(body, slate, "Current", palette::kHoney, palette::kInk);
  slate.CurrentGO = look;
  kit::Rays(look, 560, kWhite.WithAlpha(0.7f)).At(kCentre, {50, 30});
  slate.Spawn_Current = AddRewardRow(look, {50, 112}, kTodayScale);
  kit::Breathe(kit::Icon(look, "icon/gift", 200).At(kRight, {-130, 8}));

  // The whole day takes the tap, the button included.
  const auto button = kit::Button(look, "Claim", "<COLLECT>").At(kBottom, {50, 112});
  button.label->Set(&TextStyle::size, 72);
  button->Sound_OnDown = false;
  kit::ButtonWidget(button).OnClick(slate, &DailyGiftSlate::Clicked);
  // Seen only once a tap on it is taken: it springs up as the popup begins to take taps.
  Node& collect = button.node();
  slate.collectAnimator =
      collect.Add<Animator>()
          .AddState("Away", {.pose = [&collect](float) { collect.SetScale(0); }})
          .AddState("In", {.seconds = kCollectSpringsUp,
                           .pose = [&collect](float t) { collect.SetScale(ease::Spring(t)); }})
          .AddTransition("Away", "In", DailyGiftSlate::kOffered, true)
          .AddTransition("In", "Away", DailyGiftSlate::kOffered, false);
  look.Add<HitArea>();
  look.Add<Button>().onClick.Add(&slate, &DailyGiftSlate::Clicked);
}

DailyGiftSlate& BuildDay(Node& parent) {
  Node& root = parent.AddChild("Day").Sized({kSlateWidth, DailyGiftSlate::kHeight});
  auto& slate = root.Add<DailyGiftSlate>();
  slate.Pool_Reward.original = BuildReward;
  Node& body = root.AddChild("Body").Stretch();
  AddPastLook(body, slate);
  AddUpcomingLook(body, slate);
  AddCurrentLook(body, slate);

  const auto hop = [&body](float t) { body.SetScale(1 + 0.045f * ease::Arch(t)); };
  slate.myAnimator = body.Add<Animator>()
                         .AddState("Rest", {.pose = hop})
                         .AddState("Hop", {.seconds = 0.3f, .pose = hop})
                         .AddTransition("Rest", "Hop", "active", true)
                         .AddTransition("Hop", "Rest", "active", false);
  return slate;
}

CanvasGroup& AddDrift(Node& root) {
  Node& drift = root.AddChild("Drift").Stretch();
  drift.Add<ParticleSystem>().settings = {.sprite = Sprites::Find("shape/sparkle"),
                                          .colors = {palette::kHoney, kWhite},
                                          .rate = 10,
                                          .lifetime = 3,
                                          .size = {20, 48},
                                          .speed = {20, 70},
                                          .direction = {70, 110},
                                          .alphaOverLife = {{0, 0}, {0.3f, 0.8f}, {1, 0}},
                                          .playOnEnable = true};
  return drift.Add<CanvasGroup>();
}

// Above the list in portrait, beside it in landscape.
void AddInvitation(Node& card, DailyGiftPanelUI& popUp) {
  Node& place = card.AddChild("Invitation").At(kTop, {0, -168});
  kit::PlaceInLandscape(place, kLeft, {340, -230});
  Node& art = place.AddChild("Art").At(kCentre, {0, 290});
  kit::WhenTurned(art, [&art](bool landscape) { art.SetScale(landscape ? 1 : 0); });
  popUp.redShadow = kit::Icon(art, "shape/glow", 560, palette::kCoral.WithAlpha(0.35f));
  kit::Icon(art, "icon/gift", 360);

  kit::Label(place, "<DAILYGIFT_INVITATION>", 42, palette::kSlate).Sized({600, 110});
  popUp.whiteText =
      kit::Label(*card.Parent(), "<DAILYGIFT_WARNING>", 40, kWhite).At(kBottom, {0, 44}).Shadowed();
}

// The height of the days that fit in `most`, counted whole from the bottom of the list, where its
// first day lies: so the list never opens on a sliced day. The days are counted in their order,
// the last at the bottom, since their places may not have been laid out yet.
float WholeDays(const Node& days, float most) {
  float height = 0;
  const auto& rows = days.Children();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (!(*row)->ActiveSelf()) continue;
    if (height + (*row)->Size().y > most) break;
    height += (*row)->Size().y;
  }
  return height > 0 ? height : most;
}

// The view's rectangle on the card, unscaled, for what stands on its edges.
void Outline(Node& outline, const Node& view) {
  outline.At(view.AnchorMin(), view.AnchoredPosition()).Sized(view.Size() * view.Scale().x);
}

// In portrait a short schedule gets a short card, so that no empty band opens above its days.
void ArrangeSchedule(Node& card, Node& view, Node& outline, const Node& days) {
  if (Screen::IsLandscape()) {
    constexpr float kWidth = kSlateWidth + 80;
    constexpr float kTallest = 1500, kScale = 0.5f, kFoot = -22 - kTallest * kScale / 2;
    card.SetSize({1500, 900});
    const float shown = WholeDays(days, kTallest);
    view.At(kRight, {-450, kFoot + shown * kScale / 2}).Sized({kWidth + 200, shown});
    view.SetScale(kScale);
    Outline(outline, view);
    return;
  }
  // Narrower than the card by the room that the scroll hints take on the view's right edge.
  constexpr float kTallest = 2130, kScale = 0.58f, kBottomRoom = 46, kCardHeight = 1530;
  constexpr float kCardWidth = 960, kViewWidth = (kCardWidth - 2 * 46) / kScale;
  const float shown = days.Size().y > 0 ? WholeDays(days, kTallest) : kTallest;
  card.SetSize({kCardWidth, kCardHeight - (kTallest - shown) * kScale});
  view.At(kBottom, {0, kBottomRoom + shown * kScale / 2})
      .Sized({kViewWidth, shown})
      .SetScale(kScale);
  Outline(outline, view);
}

// While days lie beyond an end of the view, that end fades into the card and an arrow on it glides
// there, so the cut reads as the edge of a list that scrolls.
class ScrollEdges : public Component {
 public:
  Ref<ScrollView> view;
  Ref<Node> top, bottom;
  Ref<Node> up, down;

  void LateUpdate() override {
    const bool scrolls = view->Overflows(kVertical);
    const float position = view->NormalizedPosition(kVertical);
    const bool above = scrolls && position < 1 - kAtAnEnd;
    const bool below = scrolls && position > kAtAnEnd;
    top->SetActive(above);
    bottom->SetActive(below);
    up->SetActive(above);
    down->SetActive(below);
  }

 private:
  static constexpr float kAtAnEnd = 0.01f;
};

void AddScrollEdges(ScrollView& view, Node& outline) {
  constexpr float kFadeHeight = 90;
  auto& edges = view.node().Add<ScrollEdges>();
  edges.view = view;
  const auto fade = [&view](Vec2 from, Vec2 to, Vec2 pivot, float direction) -> Node& {
    Node& edge = view.node().AddChild("Fade").Span(from, to);
    edge.Pivoted(pivot).SetSize(kVertical, kFadeHeight);
    kit::Shape(edge, "shape/fade", palette::kCream).node().SetScale({1, direction});
    return edge;
  };
  edges.top = fade(kTopLeft, kTopRight, kTop, 1);
  edges.bottom = fade(kBottomLeft, kBottomRight, kBottom, -1);
  // On the corners of the view, in the room that it keeps beside its days.
  const auto hint = [&view, &outline](const char* name, const char* glyph, Vec2 end) -> Node& {
    constexpr float kSize = 72;
    return kit::ScrollHint(outline, view, name, glyph, kVertical, end.y, kSize)
        .At(end, {0, (1 - end.y * 2) * kSize / 2});
  };
  edges.up = hint("LaterDays", "glyph/arrow_up", kTopRight);
  edges.down = hint("EarlierDays", "glyph/arrow_down", kBottomRight);
}

ScrollView& AddSchedule(Node& card) {
  const auto list = kit::ScrollList(card, kVertical, 0);
  Node& outline = card.AddChild("ScheduleOutline");
  Node& days = *list->content;
  days.Pivoted(kBottom);
  const Action arrange = [&card, &view = list.node(), &outline, &days] {
    ArrangeSchedule(card, view, outline, days);
  };
  kit::WhenTurned(list, [arrange](bool) { arrange(); });
  kit::WhenResized(days, arrange);
  AddScrollEdges(*list, outline);
  return *list;
}

}  // namespace

Node& BuildDailyGiftPopUp(Node& parent) {
  const kit::DialogFrame dialog =
      kit::Dialog(parent, "DailyGiftPopUp", Layer::kDailyGift, "<DAILYGIFT>", {});
  auto& popUp = dialog.root.Add<DailyGiftPanelUI>();
  popUp.AndroidBackClosable = true;
  popUp.myCG = dialog.root.Get<CanvasGroup>();
  popUp.myParticleSystemRenderer = AddDrift(dialog.root);
  popUp.myParticleSystemRenderer->node().SetSiblingIndex(1);
  kit::ButtonWidget(dialog.close).OnClick(popUp, &DailyGiftPanelUI::ClosePopUp);
  // Its dimmer comes and goes behind a cover instead: only the card moves on its own, once the
  // cover has lifted, and whole, so that nothing of the screen behind reads through it. It comes
  // as the other cards come: grown from nothing, it showed small for its first pictures.
  dialog.panel._anim->Destroy();
  dialog.panel.Destroy();
  Node& content = *dialog.card.Parent();
  popUp.cardMotion = kit::PanelMotion(content, content, kit::kWholeCardEntrance);

  AddInvitation(dialog.card, popUp);
  popUp.scrollRect = AddSchedule(dialog.card);
  popUp.SlatePool.original = BuildDay;
  popUp.SlatePool.parent = popUp.scrollRect->content;
  return dialog.root;
}

void MakeDailyGiftButton(kit::ButtonWidget button, Node& caption) {
  auto& gift = button.node().Add<DailyGiftUI>();
  button.OnClick(gift, &DailyGiftUI::GetGift);
  gift.GiftReadyText = caption;

  const auto badge = kit::Badge(*button.body, palette::kCoral);
  badge->SetText("!");
  gift.GiftReadyButton = badge;

  // Until the gift is ready, the caption says what the countdown under it counts to.
  Node& waiting = button.node().AddChild("Waiting").Stretch();
  gift.GiftNotReadyText = waiting;
  kit::Label(waiting, "<GIFT_IN>", 38, kWhite)
      .At(caption.AnchorMin(), caption.AnchoredPosition())
      .Sized(caption.Size())
      .Shadowed();
  Node& clock = waiting.AddChild("Clock").At(kBottom, {0, -96}).Sized({204, 52});
  kit::Shape(clock, "shape/pill", palette::kShade);
  gift.TimerText = kit::Label(clock, "", 34, kWhite).Stretch({12, 0, 12, 0});
}

}  // namespace quillet
