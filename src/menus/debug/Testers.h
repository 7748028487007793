#pragma once

#include "foundation/events/GEvent.h"
#include "platform/engine/Node.h"

namespace quillet {

class ParticleSystem;
class Text;

// The small tools of the test scene.

class AdTesterMenuButton : public Component {
 public:
  static constexpr char kTestScene[] = "AdmobTestScene";

  static void GoToAdTestScene();
  static void BackToMenu();
};

class CustomDefineTester : public Component {};

struct DebugEvent : GEvent<DebugEvent> {};

// A frame counter. It hides itself, and counts only for whoever starts its routine.
class fps : public Component {
 public:
  Ref<Text> texto;

  Routine Count();
  void OnCreated() override { node().SetActive(false); }
};

// Writes every gesture to the engine's log.
class TouchManager_tester : public Component {
 public:
  void OnEnabled() override;
};

class particleTest : public Component {
 public:
  Ref<ParticleSystem> ps;

  void Burst();
};

// Shows whether the daily gift is ready, or else the time until it is.
class Test_DailyGiftQL : public Component {
 public:
  Ref<Node> ActiveGO, DisabledGO;
  Ref<Text> ClockText;

  void GetGift();
  void _Debug_Cheat() {}
  void OnStart() override;

 private:
  void Refresh();
  void Show(bool ready);
  bool UpdateClock();  // answers whether less than a second is left
  Routine RunClock();
};

}  // namespace quillet
