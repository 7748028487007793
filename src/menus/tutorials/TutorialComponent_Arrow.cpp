/*
 * Brings an arrow in, slides it along its stops until it is stopped, and takes it out again. The
 * start conceals the arrow for one frame before ComeIn places and animates it. The pivot may be
 * centred during entrance and exit, and is put back after each, before the report.
 */
#include "menus/tutorials/TutorialComponent_Arrow.h"

#include "foundation/utils/Extensions.h"

namespace quillet {

void TutorialComponent_Arrow::StartComponent(Tutorial&, Action afterAnimationCallback) {
  Prepare();
  Conceal();
  WaitFrame([this, afterAnimationCallback] { ComeIn(afterAnimationCallback); });
}

void TutorialComponent_Arrow::ComeIn(Action afterAnimationCallback) {
  if (UsePointing() && InitialPos.ImSet()) Arrow_RT->SetWorldPosition(StopAt(0));
  CentrePivot();
  if (UsePointing() && !AnimateAfterEnterAnimation) {
    RestoreLook();  // pointing must not take the concealed alpha for the usual one
    StartPointing();
  }
  Enter([this, afterAnimationCallback] {
    RestorePivot();
    // Does nothing when the arrow has been pointing since before the entrance.
    if (UsePointing()) StartPointing();
    ReportStart(afterAnimationCallback);
  });
}

void TutorialComponent_Arrow::EndComponent(Action afterAnimationCallback) {
  // Comes before the exit, which fades from the current alpha: a slide back may have left the
  // arrow at PingPong_BackAlpha.
  StopPointing();
  CentrePivot();
  TutorialComponent_Animated::EndComponent([this, afterAnimationCallback] {
    RestorePivot();
    if (afterAnimationCallback) afterAnimationCallback();
  });
}

void TutorialComponent_Arrow::CentrePivot() {
  // Each call needs its RestorePivot before the next one, or the centred pivot would be saved as
  // the old one.
  oldPivot = Arrow_RT->Pivot();
  if (CenterPivotWhileEnterAnimation) Extensions::SetPivot(*Arrow_RT, kCentre);
}

void TutorialComponent_Arrow::RestorePivot() { Extensions::SetPivot(*Arrow_RT, oldPivot); }

void TutorialComponent_Arrow::StartPointing() {
  if (PointingCoroutine) return;
  oldAlpha = Arrow_CG->Alpha();
  PointingCoroutine = StartRoutine(Point());
}

void TutorialComponent_Arrow::StopPointing() {
  if (!PointingCoroutine) return;
  PointingCoroutine.Stop();
  Arrow_CG->SetAlpha(oldAlpha);
}

Vec2 TutorialComponent_Arrow::StopAt(size_t index) const {
  return GiveMeCorrectPosition(index == 0 ? InitialPos : FinalPos);
}

Routine TutorialComponent_Arrow::Point() {
  for (size_t leg = 0; StopCount() > 1;) {
    co_await Slide(leg, leg + 1, PointingTime, InitialPos.Curve);
    if (PingPong) {
      Arrow_CG->SetAlpha(PingPong_BackAlpha);
      co_await Slide(leg + 1, leg, PingPong_BackTime, FinalPos.Curve);
      Arrow_CG->SetAlpha(oldAlpha);
    } else {
      // Four stops give the legs 0, 1, 2 and 0 again; two stops repeat leg 0.
      leg = (leg + 1) % (StopCount() - 1);
    }
    // Gives up at least one frame per pass, however short the slides are.
    co_await NextFrame();
  }
}

Routine TutorialComponent_Arrow::Slide(size_t from, size_t to, float seconds, Curve curve) {
  co_await Tween(seconds, [&](float t) {
    // The clamp keeps a curve that overshoots from carrying the arrow past either stop.
    Arrow_RT->SetWorldPosition(Lerp(StopAt(from), StopAt(to), Clamp01(curve(t))));
  });
}

}  // namespace quillet
