/*
 * Brings a component in and out by running a fade and a scaling side by side and going on when
 * both are over. Prepare records the normal look, Enter animates up to it, Exit animates down from
 * the current look, and RestoreLook puts it back so that the next Prepare does not record a faded
 * one.
 */
#include "menus/tutorials/TutorialComponent_Animated.h"

#include <memory>

#include "platform/engine/Time.h"

namespace quillet {
namespace {

Action OnSecondCall(Action action) {
  // The flag is shared because each lerp gets its own copy of the action. The first call turns it
  // to false and does nothing; the second runs the action.
  return [action, first = std::make_shared<bool>(true)] {
    if (!std::exchange(*first, false)) action();
  };
}

}  // namespace

void TutorialComponent_Animated::EndComponent(Action afterAnimationCallback) {
  StopAllRoutines();
  Exit([this, afterAnimationCallback] { ReportEnd(afterAnimationCallback); });
}

void TutorialComponent_Animated::Prepare() {
  // Exit sets the delay to zero, so each start has to set it again.
  _animDelay = Animation_Delay;
  Initial_Alpha = Faded().Alpha();
  Initial_Scale = Scaled().Scale();
}

void TutorialComponent_Animated::Conceal() {
  if (AnimateAlpha_Start()) Faded().SetAlpha(0);
  if (AnimateScale_Start()) Scaled().SetScale(0);
}

void TutorialComponent_Animated::RestoreLook() {
  Faded().SetAlpha(Initial_Alpha);
  Scaled().SetScale(Initial_Scale);
}

void TutorialComponent_Animated::Enter(Action entered) {
  const Action partOver = OnSecondCall(std::move(entered));
  // A part that is switched off counts as over at once; with both off, `entered` runs before Enter
  // returns.
  AnimateAlpha_Start() ? LerpAlphaColor(Faded(), 0, Initial_Alpha, partOver) : partOver();
  AnimateScale_Start() ? LerpScale(Scaled(), {}, Initial_Scale, partOver) : partOver();
}

void TutorialComponent_Animated::Exit(Action left) {
  _animDelay = 0;
  const Action partOver = OnSecondCall(std::move(left));
  AnimateAlpha_End() ? LerpAlphaColor(Faded(), Faded().Alpha(), 0, partOver) : partOver();
  AnimateScale_End() ? LerpScale(Scaled(), Scaled().Scale(), {}, partOver) : partOver();
}

void TutorialComponent_Giggling::StartComponent(Tutorial&, Action afterAnimationCallback) {
  Prepare();
  Enter([this, afterAnimationCallback] {
    // Before the report, which may end the tutorial and must then find the giggle to stop it.
    if (UseGiggle()) StartRoutine(Giggle());
    ReportStart(afterAnimationCallback);
  });
}

Routine TutorialComponent_Giggling::Giggle() {
  const Vec2 least = Scaled().Scale() - Vec2{GiggleDelta, GiggleDelta};
  float phase = 0.5f;
  float direction = 1;
  while (true) {
    co_await NextFrame();
    phase = Clamp01(phase + direction * Progress(Time::Delta(), GiggleTime));
    if (phase == 0 || phase == 1) direction = 1 - 2 * phase;
    // With a scale of 1 and a delta of 0.1, phase 0 gives 0.9, phase 0.5 gives 1.05 and phase 1
    // gives 1.1.
    const float growth = 2 * GiggleDelta * phase * (2 - phase);
    Scaled().SetScale(least + Vec2{growth, growth});
  }
}

}  // namespace quillet
