#pragma once

#include <vector>

#include "foundation/events/ControllerEvents.h"
#include "foundation/utils/Ranges.h"
#include "foundation/utils/Singleton.h"
#include "game/level/bees/BeeParticle.h"
#include "platform/engine/Template.h"
#include "ui/toolkit/MoneyParticle.h"

namespace quillet {

// The flight of the bees at the start of a level. For each word a fake bee leaves the screen to the
// right, and a real one comes back along the word, drops its coins and lands on the letter it
// shows. Free bees wait on the screen until then. Lengths are in world units.
class BeesParticleManager : public SingletonNonPersistant<BeesParticleManager> {
 public:
  float Delay = 1.5f;
  float Bees_Group_DeltaTime = 1;  // from the first bee's start to the last one's

  Ref<Node> FakeMoveFrom;
  float fake_TargetPos_xOffset = 1;
  float FakeBees_MoveTime = 0.5f;
  float Fake_Target_MinusYOffset = -3;
  float Fake_Target_MinusYOffset_FreeBee = 0;
  Curve Fake_xCurve, Fake_yCurve, Fake_yCurve_FreeBee;

  // The real bee's approach, its landing, and the fall of its coins.
  float p1_MoveTime = 2;
  float p1_YOffset = 1;
  float p1_Giggle_Offset = 1;
  Curve p1_CurveX, p1_CurveY, p1_Giggle_Offset_Curve;
  float p2_MoveTime = 0.4f;
  Curve p2_CurveX, p2_CurveY;
  Curve p3_CurveX, p3_CurveY;

  // Where one, two, three, four and more free bees wait. Their wandering is given in tenths.
  std::vector<Ref<Node>> PosQ1, PosQ2, PosQ3, PosQ4, PosQPlus;
  RangedFloat WanderSpeed;
  float WanderDistance = 3;
  Curve WanderMovementCurve;

  Pool<BeeParticle> BeePool;
  Pool<MoneyParticle> FakeBeePool;
  Pool<MoneyParticle> BeeCoinPool;

  int GetAmountOfFreeBeesActive() const;
  BeeParticle& GiveMeBee() { return BeePool.Take(); }
  MoneyParticle& GiveMeBeeCoin() { return BeeCoinPool.Take(); }
  MoneyParticle& GiveMeFakeBee_Unused();
  MoneyParticle& GiveMeFakeBee_Normal();  // a free one, if there is one

  void OnEnabled() override;

 private:
  using Cells = std::vector<Ref<UILetter>>;

  void OnFreeBees(const GEvent_Controller_FreeBees_Given& given);
  const std::vector<Ref<Node>>& SpotsFor(int bees) const;
  Routine Launch(GEVent_UIWordsPanelController_BeesTaken taken);
  void SendFakeBee(int word, const Cells& cells, float wait);
  void SendBee(int word, const Cells& cells, Vec2 start);
  void DropCoin(int word, UILetter& cell, Vec2 from);
};

}  // namespace quillet
