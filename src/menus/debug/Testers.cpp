/*
 * Small components for trying things by hand, such as scene jumps, a gesture log and the daily
 * gift. The logging functions are hooked to the touch manager's signals while the tester is
 * enabled. The gift view shows one of two nodes; its routine ticks once a second, updates the
 * clock while the waiting node is on, and asks the manager again when the time is nearly up.
 */
#include "menus/debug/Testers.h"

#include <fmt/core.h>

#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "meta/DailyGift/DailyGiftManager.h"
#include "platform/engine/Log.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "ui/toolkit/TouchManager.h"

namespace quillet {
namespace {

constexpr float kRefreshAlwaysAfter = 5;

std::string Point(Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

void LogTouch(Vec2 position, SimpleTouchType type) {
  const bool begins = type == SimpleTouchType::TouchBegin;
  Log::Info((begins ? "Touch Begin at " : "Touch ended at ") + Point(position));
}

void LogDrag(Vec2 position, Vec2 start, DragType type) {
  // Indexed by the enum's number, so the order here must match that of DragType.
  constexpr const char* kOpenings[] = {"Drag: ", "Drag BEGINS: ", "Drag ENDED: "};
  Log::Info(kOpenings[static_cast<int>(type)] + Point(position) + " started at: " + Point(start));
}

void LogHold(Vec2 position) { Log::Info("Hold Click: " + Point(position)); }

void LogSwipe(Swipe direction, Vec2 velocity) {
  constexpr const char* kNames[] = {"None",   "Up",      "Down",     "Left",     "Right",
                                    "UpLeft", "UpRight", "DownLeft", "DownRight"};
  Log::Info(fmt::format("SWIPE: {} vel: {}", kNames[static_cast<int>(direction)], Point(velocity)));
}

}  // namespace

void AdTesterMenuButton::GoToAdTestScene() {
  GameFlow::i()->ChangeScene(kTestScene, LoadingMode::ASync);
}

void AdTesterMenuButton::BackToMenu() {
  GameFlow::i()->ChangeScene(GameFlow::kMenuScene, LoadingMode::ASync);
}

Routine fps::Count() {
  while (true) {
    co_await RealSeconds(1);
    // This is the rate of the last frame alone, not an average over the second: a frame of 0.02 s
    // shows 50.00.
    texto->SetText(fmt::format("{:.2f}", 1 / Time::RealDelta()));
  }
}

void TouchManager_tester::OnEnabled() {
  if (!TouchManager::i()) return;
  TouchManager::OnTouch->AddWhileEnabled(this, &LogTouch);
  TouchManager::OnDrag->AddWhileEnabled(this, &LogDrag);
  TouchManager::OnHold->AddWhileEnabled(this, &LogHold);
  TouchManager::OnSwipeDetected->AddWhileEnabled(this, &LogSwipe);
}

void particleTest::Burst() {
  ps->settings.lifetime = 1;
  ps->Emit(5);
}

void Test_DailyGiftQL::OnStart() {
  Refresh();
  StartRoutine(RunClock());
}

void Test_DailyGiftQL::GetGift() {
  DailyGiftManager::i()->GivePlayerDailyGift();
  // Switches to the clock directly, without asking the manager again.
  Show(false);
}

void Test_DailyGiftQL::Refresh() { Show(DailyGiftManager::i()->isGiftReady()); }

void Test_DailyGiftQL::Show(bool ready) {
  ActiveGO->SetActive(ready);
  DisabledGO->SetActive(!ready);
  if (!ready) UpdateClock();
}

bool Test_DailyGiftQL::UpdateClock() {
  const TimeSpan left = DailyGiftManager::i()->TimeToNextGift();
  ClockText->SetText(Extensions::ToString_HourToSeconds_hmsFormat(left));
  return left.TotalSeconds() < 1;
}

Routine Test_DailyGiftQL::RunClock() {
  for (float counter = 0;;) {
    co_await Seconds(1);
    counter += Time::Delta();
    // counter is never reset, so once it passes the limit every tick refreshes. That also catches
    // a gift which stops being ready while the active node is shown.
    if ((DisabledGO->ActiveSelf() && UpdateClock()) || counter > kRefreshAlwaysAfter) Refresh();
  }
}

}  // namespace quillet
