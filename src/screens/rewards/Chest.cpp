#include "meta/rewards/ChestAnimators.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/rewards/PopUpReward_Slate.h"
#include "screens/common/Background.h"
#include "screens/rewards/RewardLooks.h"
#include "screens/rewards/RewardScreens.h"

namespace quillet {
namespace {

constexpr float kChestSize = 520;
// The stage is 1080 units square. The chest sinks to make room for what comes out of it.
constexpr float kWaitingY = 20, kOpenY = -270, kOpenScale = 0.86f;
constexpr float kSlatesY = 130;
constexpr float kLandscapeScale = 0.68f;
constexpr float kTitleShineSeconds = 0.9f, kTitleShineWidth = 0.1f;
// The way on comes once the slates have sprung out of the chest.
constexpr float kCollectDelay = 0.3f;
constexpr float kWordsShareOfTheLeave = 0.35f;
// It springs in from a little smaller: from nothing, its first pictures were a speck.
constexpr float kArrivalScale = 0.6f;

// What the animation moves.
struct Stage {
  CanvasGroup& whole;
  CanvasGroup& content;  // all but the landscape and the dimmer
  Node& title;
  Node& chest;
  Node& button;
  Node& collect;  // once the rewards are out: the way on, before the chest goes by itself
  CanvasGroup& slates;
  ChestAnimators& lid;

  void Place(float sunk, Vec2 squash = {1, 1}, float tilt = 0) const {
    chest.SetAnchoredPosition({0, Lerp(kWaitingY, kOpenY, sunk)});
    chest.SetScale(squash * Lerp(1.f, kOpenScale, sunk));
    chest.SetRotation(tilt);
  }
};

PopUpReward_Slate& AddSlate(Node& parent, Vec2 position, float scale, float delay) {
  Node& root = parent.AddChild("Slate").At(kCentre, position).Sized(kSlateSize).SetActive(false);
  root.SetScale(scale);
  auto& slate = root.Add<PopUpReward_Slate>();
  slate.NormalReward = root.AddChild("Normal").Stretch();
  FillSlate(slate, *slate.NormalReward);

  // Coins come on the same card as every other reward.
  slate.MoneyReward = slate.NormalReward;
  slate.myMoneyAmountText = slate.myAmountText;
  kit::PopIn(*slate.NormalReward, delay);
  return slate;
}

ChestPopUp::Slates AddLayout(Node& parent, int count, float scale) {
  ChestPopUp::Slates slates;
  for (int i = 0; i < count; ++i) {
    const float x = (i - (count - 1) / 2.f) * (kSlateSize.x + 30) * scale;
    slates.push_back(AddSlate(parent, {x, kSlatesY}, scale, 0.1f * i));
  }
  return slates;
}

ChestAnimators& AddChest(Node& chest, ChestPopUp& popUp) {
  const auto picture = [&chest](const char* sprite) {
    return kit::Icon(chest, sprite, kChestSize);
  };
  popUp.ChestShineAnim = ShineOver(*picture(""));
  popUp.FinalChestShineAnim = ShineOver(*picture(""), 0.3f);

  auto& lid = chest.Add<ChestAnimators>();
  Node& open = picture("icon/chest_open").Hidden();
  lid.coin = open;
  lid.chestParticles = kit::Sparkles(chest, 28, 520);
  lid.chestParticles->settings.playOnEnable = false;
  const auto bounce = [&open](float t) { open.SetScale(Lerp(0.8f, 1.f, ease::Spring(t))); };
  lid.chestAnimator =
      chest.Add<Animator>()
          .AddState("Idle", {.onEnter = [&lid] { lid.HideCoin(); }})
          .AddState("Open",
                    {.seconds = 0.35f, .pose = bounce, .onEnter = [&lid] { lid.PlayParticles(); }});
  return lid;
}

void AddArrival(Animator& animator, ChestPopUp& popUp, const Stage& stage) {
  // Onto another popup's dimmer, the chest's own stands in for it at once, and only its content
  // comes in, its landscape with it: fading in whole, it would show the landscape bright between
  // the two, and coming at once, cut the screen behind away. Under the still of the card before,
  // its landscape stands at once, uncovered as the still lifts: coming in with the content, it hid
  // again the board that the still had uncovered.
  auto& landscape = popUp.landscape->GetOrAdd<CanvasGroup>();
  const auto landscapeComesIn = [&popUp] {
    return popUp.ArrivesOnDimmer() && !popUp.ArrivesAfterACard();
  };
  const auto rest = [stage, &popUp, &landscape, landscapeComesIn] {
    const bool onDimmer = popUp.ArrivesOnDimmer();
    stage.whole.SetAlpha(onDimmer ? 1 : 0);
    stage.content.SetAlpha(onDimmer ? 0 : 1);
    landscape.SetAlpha(landscapeComesIn() ? 0 : 1);
    stage.slates.SetAlpha(1);
    stage.button.SetActive(false);
    stage.collect.SetActive(false);
    stage.lid.Reset();
  };
  const auto enter = [stage, &popUp, &landscape, landscapeComesIn](float t) {
    const float seen = popUp.ArrivesAfterACard() ? 1 : ease::Out(t);
    (popUp.ArrivesOnDimmer() ? stage.content : stage.whole).SetAlpha(seen);
    if (landscapeComesIn()) landscape.SetAlpha(ease::Out(t));
    const float growth = Lerp(kArrivalScale, 1.f, ease::Spring(t));
    stage.title.SetScale(growth);
    stage.Place(0, Vec2{1, 1} * growth);
  };
  const auto rattle = [stage](float t) {
    const float shake = ease::Within(t, 0.1f, 0.5f);
    stage.Place(0, Vec2{1, 1} * (1 + 0.06f * ease::Arch(shake)), 7 * ease::Wobble(shake));
  };
  animator.AddState(ChestPopUp::kRestState, {.onEnter = rest})
      .AddState("Enter", {.seconds = 0.35f, .pose = enter, .next = "Arrived"})
      .AddState("Arrived", {})
      .AddState("Waiting", {.seconds = 1.8f,
                            .pose = rattle,
                            .events = {{0, [&popUp] { popUp.ANIMATOR_SETCLICKABLE(); }},
                                       {0.1f, [&popUp] { popUp.ANIMATOR_PlayChestShine(); }},
                                       {0.35f, [&popUp] { popUp.ANIMATOR_PlayTopShine(); }},
                                       {0.6f, [&popUp] { popUp.ANIMATOR_PlayButtonShine(); }}},
                            .loops = true,
                            .onEnter = [stage] { stage.button.SetActive(true); }})
      .AddTransition(ChestPopUp::kRestState, "Enter", "Claim", true)
      .AddTransition("Arrived", "Opening", "Instant", true)
      .AddTransition("Arrived", "Waiting", "Instant", false)
      .AddTransition("Waiting", "Opening", "Open", true);
}

void AddOpening(Animator& animator, ChestPopUp& popUp, const Stage& stage) {
  const auto crouch = [stage](float t) {
    stage.Place(ease::InOut(t), {1 + 0.14f * ease::In(t), 1 - 0.2f * ease::In(t)});
  };
  const auto burst = [stage, &popUp] {
    stage.Place(1);
    stage.lid.OpenChest();
    popUp.ANIMATOR_PlaySound();
    popUp.ANIMATOR_ShowRewards();
    popUp.ANIMATOR_Rewards_Opened();
    stage.collect.SetActive(true);
  };
  // Between two screens the chest stays open as the player left it, its rewards out, and gives way
  // to the next board once that stands behind it: gone sooner, it left its dimmer alone over the
  // landscape, and shut again meanwhile, it seemed to close over nothing before it went.
  const auto shut = [stage, &popUp] {
    popUp.BeginToLeave();
    stage.collect.SetActive(false);
    if (popUp.HoldsItsBackdrop()) return;
    stage.lid.Reset();
    popUp.Animator_ShowFinalChestAnimation();
  };
  const auto leave = [stage, &popUp](float t) {
    if (popUp.HoldsItsBackdrop()) return;
    stage.slates.SetAlpha(1 - ease::Within(t, 0, 0.5f));
    // The chest and its title go while the dimmer still darkens the board, not through it.
    stage.content.SetAlpha(1 - ease::Within(t, 0, kWordsShareOfTheLeave));
    stage.whole.SetAlpha(1 - ease::In(t));
    stage.Place(1, Vec2{1, 1} * (1 - ease::In(t) / 2));
  };
  // Held, the chest asks for the next screen as it shuts, so that this comes while the chest
  // stands; else it closes once it has gone. Either way it closes once.
  const auto closeAt = [&popUp](bool held) {
    return [&popUp, held] {
      if (popUp.HoldsItsBackdrop() == held) popUp.ANIMATOR_CLOSEPOPUP();
    };
  };
  animator
      .AddState("Opening", {.seconds = 0.28f,
                            .pose = crouch,
                            .next = "Opened",
                            .onEnter = [stage] { stage.button.SetActive(false); }})
      .AddState("Opened", {.onEnter = burst})
      .AddState("Leave", {.seconds = 0.35f,
                          .pose = leave,
                          .events = {{0, closeAt(true)}, {1, closeAt(false)}},
                          .onEnter = shut})
      .AddTransition("Opened", "Leave", "Open", false);
}

}  // namespace

Node& BuildChestPopUp(Node& parent) {
  Node& root = kit::FullScreenPopUp(parent, "ChestPopUp", Layer::kChest);
  auto& popUp = root.Add<ChestPopUp>();
  popUp.landscape = BuildBackgroundMirror(root);
  popUp.landscape->SetSiblingIndex(0);
  popUp.WaitAfterOpened = 1.9f;
  // A wide screen is too low for the stage and the way on under it: the stage shrinks, and its
  // title keeps under the header, which stands over the chest at the end of a level.
  Node& content = root.AddChild("Content").Sized({1080, 1080});
  kit::PlaceInLandscape(content, kCentre, {}, kLandscapeScale);
  kit::Rays(content, 1500);

  const auto title = kit::Ribbon(content, "", palette::kPlum).At(kTop, {0, -90});
  popUp._title = title;
  popUp.TopShineAnim = ShineOver(*title.node().Find("rounded_small")->Get<Image>(),
                                 kTitleShineSeconds, kTitleShineWidth);

  const auto chest = kit::Pressable(content, "Chest", {kChestSize, kChestSize})
                         .OnClick(popUp, &ChestPopUp::OpenChest);
  ChestAnimators& lid = AddChest(chest, popUp);

  Node& slates = content.AddChild("Slates").Stretch();
  popUp.Q1_Slates = AddLayout(slates, 1, 1.25f);
  popUp.Q2_Slates = AddLayout(slates, 2, 1.15f);
  popUp.Q2v_Slates = AddLayout(slates, 2, 1.2f);
  popUp.Q3_Slates = AddLayout(slates, 3, 1.1f);
  popUp.Q4_Slates = AddLayout(slates, 4, 0.9f);
  popUp.Q5_Slates = AddLayout(slates, 5, 0.74f);

  const auto open = kit::Button(content, "Open", "<CHEST_OPEN>")
                        .At(kBottom, {0, 130})
                        .OnClick(popUp, &ChestPopUp::OpenChest);
  kit::PopIn(open);
  popUp._reclaimButton = open;
  popUp.ButtonShineAnim = ShineOver(*open.face);

  popUp.MainAnimator = root.Add<Animator>();
  // Under the open chest, clear of it and of its sparkle.
  const auto collect =
      kit::Button(content, "Collect", "<COLLECT>")
          .At(kBottom, {0, -90})
          .OnClick([&animator = *popUp.MainAnimator] { animator.SetBool("Open", false); });
  kit::PopIn(collect, kCollectDelay);

  const Stage stage{*root.Get<CanvasGroup>(),
                    content.Add<CanvasGroup>(),
                    title,
                    chest,
                    open,
                    collect,
                    slates.Add<CanvasGroup>(),
                    lid};
  popUp.myCG = stage.whole;
  popUp.contentCG = stage.content;
  AddArrival(*popUp.MainAnimator, popUp, stage);
  AddOpening(*popUp.MainAnimator, popUp, stage);
  return root;
}

}  // namespace quillet
