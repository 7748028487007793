/*
 * Drives a set of gradients from one phase between 0 and 1. Cycle advances the phase each frame,
 * and Show writes it to the offset, the angle or both, then marks the images' meshes dirty,
 * because the gradients' setters only store. Reads and writes go through two templates that pick
 * out the gradients with the interface asked for.
 */
#include "ui/toolkit/UIGradient_Anim.h"

namespace quillet {
namespace {

using Gradients = std::vector<Ref<IUI_GrandientAnimable>>;
using Moving = IUI_GrandientAnimable;
using Coloured = IUI_GrandientAnimable_HasColors;

// The cast passes over null entries and gradients without the asked-for interface, so one without
// colours still has its offset and angle moved.
template <class Kind, class Value>
std::optional<Value> ReadFirst(const Gradients& gradients, Value (Kind::*read)() const) {
  for (Moving* gradient : gradients) {
    if (auto* found = dynamic_cast<Kind*>(gradient)) return (found->*read)();
  }
  return std::nullopt;
}

template <class Kind, class Value>
void WriteAll(const Gradients& gradients, void (Kind::*write)(Value), Value value) {
  for (Moving* gradient : gradients) {
    if (auto* found = dynamic_cast<Kind*>(gradient)) (found->*write)(value);
  }
}

}  // namespace

float UIGradient_Anim::offset() const { return ReadFirst(myGrads, &Moving::Offset).value_or(0); }

void UIGradient_Anim::SetOffset(float offset) {
  WriteAll(myGrads, &Moving::SetOffset, Clamp01(offset));
}

float UIGradient_Anim::angle() const {
  // The fallback of -180 degrees comes out as 0 when there is no gradient, while a real angle of 0
  // degrees reads as 0.5.
  return (ReadFirst(myGrads, &Moving::Angle).value_or(-180) + 180) / 360;
}

void UIGradient_Anim::SetAngle(float turn) {
  WriteAll(myGrads, &Moving::SetAngle, Clamp01(turn) * 360 - 180);
}

Color UIGradient_Anim::color1() const {
  return ReadFirst(myGrads, &Coloured::Color1).value_or(kWhite);
}

void UIGradient_Anim::SetColor1(Color color) { WriteAll(myGrads, &Coloured::SetColor1, color); }

Color UIGradient_Anim::color2() const {
  return ReadFirst(myGrads, &Coloured::Color2).value_or(kWhite);
}

void UIGradient_Anim::SetColor2(Color color) { WriteAll(myGrads, &Coloured::SetColor2, color); }

void UIGradient_Anim::OnEnabled() {
  if (myGrads.empty()) myGrads = node().GetAll<IUI_GrandientAnimable>();
  if (myImages.empty()) myImages = node().GetAll<Image>();
  if (StartOnEnable) Play();
}

void UIGradient_Anim::Play() {
  if (!Animation) Animation = StartRoutine(Cycle());
}

Routine UIGradient_Anim::Cycle() {
  float phase = offset();
  while (true) {
    co_await NextFrame();
    // A cycle time of zero or less holds the phase still instead of dividing by it.
    const float step = OnCicleTime > 0 ? Time::Delta() / OnCicleTime : 0;
    phase += ReverseAnim ? -step : step;
    if (phase < 0 || phase > 1) {
      // A phase of 1.02 becomes 0.02, and in reverse -0.02 becomes 0.98.
      phase -= std::floor(phase);
      // The swap hides the jump of the offset. In a UIGradient at offset 1, a point at position
      // 0.25 is 0.75 of the way to the first colour; at offset 0 it is only 0.25 of the way, which
      // with the colours exchanged is the same mixture.
      if (Animate_Offset) SwitchColors();
    }
    Show(phase);
  }
}

void UIGradient_Anim::Show(float phase) {
  if (Animate_Offset) SetOffset(phase);
  if (Animate_Angle) SetAngle(phase);
  for (Image* image : myImages) {
    if (image) image->SetMeshDirty();
  }
}

void UIGradient_Anim::SwitchColors() {
  const Color first = color1();
  SetColor1(color2());
  SetColor2(first);
}

}  // namespace quillet
