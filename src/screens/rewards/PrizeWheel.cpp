/*
 * Builds the prize wheel popup and keeps its parts in step. The wheel is put together first, as a
 * turning rotator under a still rim, bulbs, hub and pointer, and its slices and prizes come from
 * pools that are given builders here rather than finished nodes. One animator on the root fades
 * and grows the popup. The same animator holds the booleans that BooleanRelay reads each frame and
 * passes on to the spin button, the reward choices and the sparkles. The roulette must be stored
 * in the popup before the motion and the controls are added, as both reach through it.
 */
#include "meta/roulette/DeactivateRouletteButtonsWithAnim.h"
#include "meta/roulette/Roulette.h"
#include "meta/roulette/RoulettePoolSpawner.h"
#include "meta/roulette/RoulettePopUp.h"
#include "platform/ui/Image.h"
#include "screens/rewards/RewardLooks.h"
#include "screens/rewards/RewardScreens.h"

namespace quillet {
namespace {

// The face reaches 430 from the centre and the whole wheel 480, so the bulbs' circle of 444 lies
// on the rim between them. A change to one of these sizes calls for a look at the others.
constexpr float kWheelSize = 960;
constexpr float kFaceSize = 860;
constexpr float kRibbonWidest = 900;
// In landscape the wheel and its title stand as far either side of the middle, so that the widest
// title keeps clear of the screen's side.
constexpr float kLandscapeSideX = 420;
constexpr int kBulbs = 24;
constexpr float kBulbRadius = 444;

// The first of each pair is the slice's key in BackPool; a tier with no entry here gets no
// builder.
constexpr std::pair<const char*, Color> kSliceColors[] = {{"T1", palette::kCream},
                                                          {"T2", Color::Hex(0xd9edff)},
                                                          {"T3", Color::Hex(0xffdfd1)},
                                                          {"TD", Color::Hex(0xcdf0d9)}};
constexpr std::pair<const char*, const char*> kPrizePictures[] = {
    {RewardData::COINS_CURR_KEY, "icon/coin"},
    {RewardData::HINTS_CURR_KEY, "icon/hint"},
    {RewardData::BULLSEYE_CURR_KEY, "icon/bullseye"},
    {RewardData::ROCKET_CURR_KEY, "icon/rocket"},
    {RewardData::BEES_CURR_KEY, "icon/bee"},
    {RewardData::WAND_CURR_KEY, "icon/wand"},
    {RewardData::BOOSTER_CURR_KEY, "icon/booster"},
    {RewardData::DISCOUNT_CURR_KEY, "icon/discount"}};

// A slice starts straight down and opens counter-clockwise, so a spin ends with the prize on top.
RouletteSlate& BuildSlice(Node& parent, Color color) {
  Node& root = parent.AddChild("Slice").Stretch();
  auto& slice = root.Add<RouletteSlate>();
  slice.BackImage = kit::Shape(root, "shape/circle", color);
  // Turned over top to bottom, a circle that fills clockwise from its top fills counter-clockwise
  // from its bottom instead.
  slice.BackImage->node().SetScale({1, -1});
  return slice;
}

// Whatever is put on it stands upright when the slice is on top.
RouletteSlate_Text& BuildLabel(Node& parent) {
  Node& root = parent.AddChild("Prize");
  auto& label = root.Add<RouletteSlate_Text>();
  label.myRT = root.AddChild("Middle");
  return label;
}

// Sets the part below the centre and turns it by half. When the wheel's own half turn brings the
// slice to the top, the two add up: a picture 312 below the centre then stands 312 above it at 180
// + 180 = 360 degrees.
Node& Upright(Node& part, float radius) {
  part.At(kCentre, {0, -radius}).SetRotation(180);
  return part;
}

RouletteSlate_Text& BuildPicture(Node& parent, const char* sprite) {
  RouletteSlate_Text& label = BuildLabel(parent);
  // The line between two slices, from the centre to the face's edge: 430 long with its middle 215
  // down. It hangs on the label's own node, so turning myRT to the slice's middle leaves the line
  // on the slice's edge.
  kit::Shape(label.node(), "shape/pill", palette::kSand)
      .At(kCentre, {0, -kFaceSize / 4})
      .Sized({5, kFaceSize / 2});
  label.RewardImage = kit::Icon(*label.myRT, sprite, 150);
  Upright(label.RewardImage->node(), 312);
  for (const char* coins : {"icon/coin", "icon/coins_small", "icon/coins_large"}) {
    label.CoinsSprites.push_back(Sprites::Find(coins));
  }
  return label;
}

// A prize without an amount still gets its label and myRT, but RewardText stays unset, so code
// that uses the text has to allow for that.
RouletteSlate_Text& BuildAmount(Node& parent, bool shown) {
  RouletteSlate_Text& label = BuildLabel(parent);
  if (!shown) return label;
  label.RewardText = kit::Label(*label.myRT, "", 50).Sized({136, 70});
  label.RewardText->Set(&TextStyle::wraps, false);
  Upright(label.RewardText->node(), 200);
  return label;
}

RoulettePoolSpawner& AddSlatePools(Node& rotator) {
  auto& spawner = rotator.Add<RoulettePoolSpawner>();
  // The slices' parent comes before the prizes' so that pictures and amounts are drawn over the
  // colours.
  Node& backs = rotator.AddChild("Slices").Stretch();
  Node& fronts = rotator.AddChild("Prizes");
  for (const auto& [tier, color] : kSliceColors) {
    // The binding keeps its own copy of the colour, so the builder can run long after this loop
    // has ended.
    spawner.BackPool[tier].original = std::bind(BuildSlice, std::placeholders::_1, color);
    spawner.BackPool[tier].parent = backs;
  }
  // The prizes are made as the wheel opens, each with its picture or its pile of coins.
  auto& prizes = rotator.Add<SpritesToCome>().sprites;
  for (const char* coins : {"icon/coins_small", "icon/coins_large"}) {
    prizes.push_back(Sprites::Find(coins));
  }
  for (const auto& [type, sprite] : kPrizePictures) {
    prizes.push_back(Sprites::Find(sprite));
    // Compared as text, because comparing the two pointers would only tell whether they share an
    // address.
    const bool hasAmount = std::string_view(type) != RewardData::DISCOUNT_CURR_KEY;
    spawner.FrontPool[type].original = std::bind(BuildPicture, std::placeholders::_1, sprite);
    spawner.FrontTextPool[type].original = std::bind(BuildAmount, std::placeholders::_1, hasAmount);
    spawner.FrontPool[type].parent = spawner.FrontTextPool[type].parent = fronts;
  }
  return spawner;
}

RouletteLight AddBulb(Node& wheel, int index) {
  // Bulbs go clockwise in steps of 15 degrees. The half step puts bulb 0 at 82.5 degrees and bulb
  // 23 at 97.5, so the top, where the pointer stands, falls between two bulbs. The 0.5f also keeps
  // the division from being done in whole numbers.
  const Vec2 place = Vec2::FromDegrees(90 - (index + 0.5f) * 360 / kBulbs) * kBulbRadius;
  return {.BackLight = kit::Icon(wheel, "shape/circle_small", 26).At(kCentre, place),
          .FrontLight = kit::Icon(wheel, "wheel/light", 76).At(kCentre, place),
          .offColor = Color::Hex(0xffe196),
          .onColor = kWhite};
}

// The pointer flicks aside as the pegs between the slices pass it.
void AddPointer(Node& wheel, Node& rotator) {
  Node& pointer = kit::Picture(wheel, "wheel/pointer")
                      .Sized({116, 160})
                      .Pivoted({0.5f, 0.65f})
                      .At(kTop, {0, -4});
  const auto flick = [&pointer, &rotator](float) {
    // Peaks every 45 degrees, which fits a wheel of eight slices; another number of slices needs
    // another factor. At a peg the pointer leans 20 degrees, 5 degrees past it about 7, and from
    // 11.25 degrees on it is straight. The clamp comes before the even power, which would
    // otherwise turn the cosine's negative half into a second flick between the pegs.
    const float peg = std::cos(8 * rotator.Rotation() * kRadiansPerDegree);
    pointer.SetRotation(20 * std::pow(std::max(peg, 0.f), 4));
  };
  pointer.Add<Animator>().AddState("flick", {.seconds = 1, .pose = flick, .loops = true});
}

// Children are drawn in the order they are added, so the rim covers the edge of the slices, the
// bulbs lie on the rim, and the hub and pointer come last. Only the Rotator turns; the rest are
// its siblings and stay still.
Roulette& AddWheel(Node& place) {
  kit::Rays(place, 1900, palette::kHoney.WithAlpha(0.3f));
  Node& wheel = place.AddChild("Wheel").Sized({kWheelSize, kWheelSize});
  auto& roulette = wheel.Add<Roulette>();
  roulette.Rotator = wheel.AddChild("Rotator").Sized({kFaceSize, kFaceSize});
  roulette.spawner = AddSlatePools(*roulette.Rotator);
  kit::Icon(wheel, "wheel/rim", kWheelSize);
  for (int bulb = 0; bulb < kBulbs; ++bulb) roulette.Lights.push_back(AddBulb(wheel, bulb));
  kit::Icon(wheel, "wheel/hub", 180);
  AddPointer(wheel, *roulette.Rotator);

  // Once stopped, by the player or after its second alone, it settles in a little over 2 s.
  roulette.Curves = {ease::Out};
  roulette.AmountOfSpins = {2, 2};
  roulette.TimeToSpin = {2, 2.4f};
  roulette.default_SpinDirection = RouletteDirection::Left;
  roulette.InfiniteSpin = true;
  roulette.InfiniteSpin_Timeout = 1;
  roulette.RotateFrecuency_Init = 0.45f;
  roulette.RotateFrecuency_Rotate = 0.08f;
  roulette.FinishFrecuency = 0.3f;
  return roulette;
}

// Passes the popup's booleans on to the parts that they show.
class BooleanRelay : public Component {
 public:
  Ref<Animator> main, spinButton;
  Ref<DeactivateRouletteButtonsWithAnim> choices;
  Ref<Node> celebration;

  // Starts each showing without sparkles, whatever state the last one left them in.
  void OnEnabled() override { celebration->SetActive(false); }
  void Update() override {
    spinButton->SetBool("SpinButton", main->GetBool("SpinButton"));
    // The sparkles' own active state serves as the memory of the last value, so both parts are
    // switched once per change and not every frame. Anything else that toggles the sparkles would
    // upset this.
    const bool offered = main->GetBool("RewardPanel");
    if (offered == celebration->ActiveSelf()) return;
    celebration->SetActive(offered);
    choices->SetActive(offered);
  }
};

// Needs popUp._roulette to be set already. The spin button and the reward panel share one place,
// and the entrances decide which of them is seen, each by its own boolean.
void AddControls(Node& content, RoulettePopUp& popUp, BooleanRelay& relay) {
  Node& place = content.AddChild("Controls").At(kCentre, {0, -720});
  kit::PlaceInLandscape(place, kCentre, {kLandscapeSideX, -170});
  const auto spin = kit::Button(place, "Spin", "")
                        .Sized({620, 168})
                        .At(kCentre, {0, 60})
                        .OnClick(popUp, &RoulettePopUp::Spin);
  popUp._roulette->_spinButton = spin;
  popUp._roulette->textBtn = spin.label;
  relay.spinButton = Entrance(spin, "SpinButton");

  popUp.RewardPanel = BuildRewardPanel(place, "<CONTINUE>");
  relay.choices = place.Add<DeactivateRouletteButtonsWithAnim>();
  relay.choices->NormalAnimator = Entrance(popUp.RewardPanel->NormalButton->node(), "Active");
  relay.choices->RewardedAnimator = Entrance(popUp.RewardPanel->RewardedButton->node(), "Active");
}

// The wheel comes in with its dimmer, or onto the rank's, and leaves it behind: the chest that
// follows comes onto it. Under the still of the rank's card it stands whole at once, and grows.
Animator& AddMotion(Node& root, Node& content, Node& wheel, const RoulettePopUp& popUp) {
  // Gets `root`'s CanvasGroup without a check, so the root must have one before this is called.
  // The popup is asked how it arrives at every pose, not once here, so its answer may differ from
  // one opening to the next. Halfway out, for example, the root stays at alpha 1 while the content
  // is at 0.5.
  const auto pose = [&whole = *root.Get<CanvasGroup>(), &shown = content.GetOrAdd<CanvasGroup>(),
                     &wheel, &popUp](float alpha, float growth, bool leaving) {
    const bool dimmerStays = leaving || popUp.ArrivesOnDimmer();
    const float seen = !leaving && popUp.ArrivesWhole() ? 1 : alpha;
    whole.SetAlpha(dimmerStays ? 1 : seen);
    shown.SetAlpha(dimmerStays ? seen : 1);
    wheel.SetScale(Lerp(0.6f, 1.f, growth));
  };
  return root.Add<Animator>()
      .AddState("Hidden", {.pose = [pose](float) { pose(0, 0, false); }})
      .AddState("In", {.seconds = 0.45f,
                       .pose = [pose](float t) { pose(ease::Out(t), ease::Spring(t), false); }})
      .AddState("Out",
                {.seconds = 0.3f, .pose = [pose](float t) { pose(1 - t, 1 - ease::In(t), true); }})
      .AddTransition("Hidden", "In", "Open", true)
      .AddTransition("In", "Out", "Open", false);
}

}  // namespace

Node& BuildPrizeWheelPopUp(Node& parent) {
  Node& root = kit::FullScreenPopUp(parent, "RoulettePopUp", Layer::kPrizeWheel);
  auto& popUp = root.Add<RoulettePopUp>();
  Node& content = root.AddChild("Content").Stretch();
  Node& place = content.AddChild("WheelPlace").At(kCentre, {0, -10});
  kit::PlaceInLandscape(place, kCentre, {-kLandscapeSideX, -74}, 0.86f);
  popUp._roulette = AddWheel(place);
  popUp._fadePopUp = kit::Fader(root);
  popUp.MainAnimator = AddMotion(root, content, popUp._roulette->node(), popUp);
  const auto ribbon = kit::Ribbon(content, "<PRIZE_WHEEL>", palette::kPlum)
                          .At(kCentre, {0, 660})
                          .InLandscape(kCentre, {kLandscapeSideX, 190});
  // At its widest in landscape the ribbon runs from 30 left of the middle to 870 right of it.
  kit::GrowWithText(ribbon, *ribbon, kRibbonWidest);

  auto& relay = root.Add<BooleanRelay>();
  relay.main = popUp.MainAnimator;
  // A child of the wheel's place, so the sparkles move and shrink with the wheel in landscape.
  relay.celebration = kit::Sparkles(place, 30, 380).At(kCentre, {0, 310});
  AddControls(content, popUp, relay);
  return root;
}

}  // namespace quillet
