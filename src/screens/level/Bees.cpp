#include "screens/level/Bees.h"

#include "game/level/bees/BeesParticleManager.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

constexpr float kBeeSize = 170;
constexpr float kSpotGap = 150;
constexpr int kMostWaitingBees = 6;

// Seen from the side, a bee stays level however its flight turns its node.
class StayLevel : public Component {
 public:
  void LateUpdate() override { node().SetWorldRotation(0); }
};

void AddWing(Node& bee, float restingAngle) {
  Node& wing = kit::Picture(bee, "icon/bee_wing").Pivoted(kBottom).At(kTopLeft, {88, -79});
  const auto flap = [&wing, restingAngle](float t) {
    wing.SetRotation(restingAngle + 40 * ease::Wave(t));
  };
  wing.Add<Animator>().AddState("Flap", {.seconds = 0.11f, .pose = flap, .loops = true});
}

BeeParticle& BuildBee(Node& parent) {
  Node& root = parent.AddChild("Bee");
  Node& look = root.AddChild("Look").Sized({192, 192});
  look.SetScale(Vec2{-1, 1} * (kBeeSize / look.Size().x));  // it comes from the right
  look.Add<StayLevel>();
  AddWing(look, -25);
  AddWing(look, 5);
  kit::Picture(look, "icon/bee_body");
  return root.Add<BeeParticle>();
}

TemplateOf<MoneyParticle> FlyingIcon(const char* sprite, float size) {
  return [sprite, size](Node& parent) -> MoneyParticle& {
    const auto icon = kit::Icon(parent, sprite, size);
    auto& particle = icon.node().Add<MoneyParticle>();
    particle.myImage = icon;
    return particle;
  };
}

std::vector<Ref<Node>> AddSpots(Node& parent, int count) {
  std::vector<Ref<Node>> spots;
  for (int i = 0; i < count; ++i) {
    const float x = kSpotGap * static_cast<float>(2 * i + 1 - count) / 2;
    spots.emplace_back(parent.AddChild("BeeSpot").At(kCentre, {x, 0}));
  }
  return spots;
}

// A bee is on its letter about 1.6 s after it sets off, the last of them half a second later. On
// its way out a bee climbs beside the wheel before it crosses the screen, so that it passes over no
// letter, and it comes back at the height of its word, under the header.
void SetFlights(BeesParticleManager& bees) {
  bees.Delay = 0.5f;
  bees.Bees_Group_DeltaTime = 0.5f;
  bees.Fake_Target_MinusYOffset = bees.Fake_Target_MinusYOffset_FreeBee = -0.6f;
  bees.FakeBees_MoveTime = 0.45f;
  bees.Fake_xCurve = {{0, 0}, {0.45f, 0.05f}, {1, 1}};
  bees.Fake_yCurve = ease::Out;
  bees.Fake_yCurve_FreeBee = ease::InOut;

  bees.p1_MoveTime = 0.9f;
  bees.p1_YOffset = 0.3f;
  bees.p1_CurveX = {{0, 0}, {0.6f, 0.75f}, {1, 1}};
  bees.p1_CurveY = ease::Out;
  bees.p1_Giggle_Offset = 0.12f;
  bees.p1_Giggle_Offset_Curve = ease::Wobble;
  bees.p2_MoveTime = 0.25f;
  bees.p2_CurveY = bees.p3_CurveY = ease::In;

  bees.WanderSpeed = {7, 12};
  bees.WanderDistance = 1.2f;
  bees.WanderMovementCurve = ease::InOut;
}

}  // namespace

void BuildBees(const LevelFrame& frame) {
  Node& root = frame.effects.AddChild("Bees");
  auto& bees = root.Add<BeesParticleManager>();
  SetFlights(bees);
  bees.FakeMoveFrom = frame.bees;
  for (int count = 1; auto* spots : {&bees.PosQ1, &bees.PosQ2, &bees.PosQ3, &bees.PosQ4}) {
    *spots = AddSpots(frame.preview, count++);
  }
  bees.PosQPlus = AddSpots(frame.preview, kMostWaitingBees);

  bees.BeeCoinPool.original = FlyingIcon("icon/coin", 104);
  bees.FakeBeePool.original = FlyingIcon("icon/bee", 140);
  bees.BeePool.original = BuildBee;
  bees.BeeCoinPool.parent = root.AddChild("Coins");
  bees.BeePool.parent = bees.FakeBeePool.parent = root;
}

}  // namespace quillet
