/*
 * Moves the content by drag, wheel or momentum between two end positions, which RangeOn works out
 * afresh from the current sizes. A drag places the content directly while LateUpdate measures its
 * speed; after release, LateUpdate has Coast slow each scrolling axis and pull it back from beyond
 * an end. It also compares the position with the last one seen, so onScrolled reports a move
 * whatever caused it.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Stage.h"

namespace quillet {
namespace {

constexpr float kGiveBeyondEdge = 0.35f;
constexpr float kSpeedKeptPerSecond = 0.1f;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.25f;
constexpr float kUnitsPerNotch = 140;

}  // namespace

ScrollView::Range ScrollView::RangeOn(Axis axis) const {
  const Rect view = node().LocalRect();
  const float size = content->Size()[axis] * content->Scale()[axis];
  const float pivot = content->Pivot()[axis];
  // Here the content's lower edge meets the view's; at the least position the upper edges meet. A
  // view from 0 to 100 with content of 300 and pivot 0.5 gives 150 and -50.
  const float most = view.Min()[axis] + size * pivot;
  const float overflow = size - view.Size()[axis];
  if (overflow > 0) return {most - overflow, most};
  // Content that fits rests where its pivot says.
  return {most - overflow * pivot, most - overflow * pivot};
}

float ScrollView::NormalizedPosition(Axis axis) const {
  const Range range = RangeOn(axis);
  if (range.most == range.least) return 0;
  return (range.most - content->LocalPosition()[axis]) / (range.most - range.least);
}

bool ScrollView::Overflows(Axis axis) const {
  const Range range = RangeOn(axis);
  return range.most > range.least;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  const Range range = RangeOn(axis);
  velocity_[axis] = 0;
  MoveTo(axis, Lerp(range.most, range.least, position));
}

void ScrollView::MoveTo(Axis axis, float position) {
  Vec2 place = content->AnchoredPosition();
  place[axis] += position - content->LocalPosition()[axis];
  content->SetAnchoredPosition(place);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  // Measured from where the pointer stood before the move that began the drag, so that OnDrag
  // makes up for that move too.
  grabOffset_ =
      content->LocalPosition() - Stage::ScreenToLocal(node(), event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 wanted = Stage::ScreenToLocal(node(), event.position) + grabOffset_;
  for (Axis axis : {kHorizontal, kVertical}) {
    if (!Scrolls(axis)) continue;
    // Inside the range this is the wanted place itself. Past an end only 0.35 of the excess
    // counts: with the end at 150, a wanted 250 gives 185.
    MoveTo(axis, Lerp(RangeOn(axis).Clamp(wanted[axis]), wanted[axis], kGiveBeyondEdge));
  }
}

void ScrollView::OnWheel(float notches) {
  const Axis axis = vertical ? kVertical : kHorizontal;
  const float step = (vertical ? -notches : notches) * kUnitsPerNotch;
  MoveTo(axis, RangeOn(axis).Clamp(content->LocalPosition()[axis] + step));
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  if (!content || seconds == 0) return;
  if (dragging_ && inertia) {
    const Vec2 speed = (content->LocalPosition() - lastPosition_) / seconds;
    // Evens out jerky frames: one of 1/60 s takes in a third of the difference, one of 1/20 s or
    // longer all of it.
    velocity_ = Lerp(velocity_, speed, Clamp01(seconds * kVelocitySmoothing));
  }
  for (Axis axis : {kHorizontal, kVertical}) {
    if (!dragging_ && Scrolls(axis)) Coast(axis, seconds);
  }
  const Vec2 position = content->LocalPosition();
  if (std::exchange(lastPosition_, position) != position) onScrolled.Fire();
}

void ScrollView::Coast(Axis axis, float seconds) {
  const float position = content->LocalPosition()[axis];
  const float inside = RangeOn(axis).Clamp(position);
  const bool beyond = std::abs(position - inside) > kRestingDistance;
  // The share of the excess that is left after this time. Being exponential, it comes out the same
  // for one long frame as for two of half the length.
  const float spring = std::exp(-kSpringRate * seconds);

  float& speed = velocity_[axis];
  speed *= beyond ? spring * spring : std::pow(kSpeedKeptPerSecond, seconds);
  // The decay alone would only creep towards 0, and IdleSeconds waits for exactly 0.
  if (std::abs(speed) < kRestingSpeed) speed = 0;
  if (!beyond && speed == 0) return;
  MoveTo(axis, Lerp(inside, position, spring) + speed * seconds);
}

double ScrollView::IdleSeconds() const {
  if (!content) return Time::kForever;
  if (dragging_ || content->LocalPosition() != lastPosition_) return 0;
  for (Axis axis : {kHorizontal, kVertical}) {
    if (!Scrolls(axis)) continue;
    const float position = content->LocalPosition()[axis];
    // Must keep to the same limit as Coast, or the view would count as busy where Coast no longer
    // moves it.
    const bool beyond = std::abs(position - RangeOn(axis).Clamp(position)) > kRestingDistance;
    if (beyond || velocity_[axis] != 0) return 0;
  }
  return Time::kForever;
}

void ScrollView::OnDisabled() {
  dragging_ = false;
  StopMovement();
}

}  // namespace quillet
