/*
 * Moves a marker towards a target point, one step a frame. Finger events and the anchor just write
 * Target; after OnStart has placed Dedo on the anchor, the Follow routine reads Target and moves
 * it.
 */
#include "menus/capture/Dedo_VideoPlayer.h"

#include "foundation/events/LetterEvents.h"
#include "platform/ui/Camera.h"

namespace quillet {
namespace {

constexpr float kNear = 0.02f;

}  // namespace

void Dedo_VideoPlayer::OnStart() {
  const auto toFinger = [this](const auto& event) {
    Target = Camera::ScreenToWorld(event.mousePos);
  };
  const auto toAnchor = [this] { Target = Anchor->WorldPosition(); };
  toAnchor();
  Dedo->SetWorldPosition(Target);
  StartRoutine(Follow());
  GEvent_Letter_OnDown::RegisterWhileEnabled(this, toFinger);
  GEvent_Letter_OnUpdate::RegisterWhileEnabled(this, toFinger);
  GEvent_Letter_OnUp::RegisterWhileEnabled(this, toAnchor);
}

Routine Dedo_VideoPlayer::Follow() {
  Vec2 from = Target;
  float progress = 0;
  while (true) {
    const Vec2 position = Dedo->WorldPosition();
    if (Distance(position, Target) < kNear) {
      // Once caught up, the next move starts from here. Progress 0 makes the Lerp below return
      // from, so the marker lands exactly on Target.
      from = Target;
      progress = 0;
    } else {
      const bool resting = Distance(position, Anchor->WorldPosition()) < kNear;
      progress =
          Clamp01(progress + Progress(Time::Delta(), resting ? followTime_First : followTime));
    }
    Dedo->SetWorldPosition(Lerp(from, Target, progress));
    co_await NextFrame();
  }
}

}  // namespace quillet
