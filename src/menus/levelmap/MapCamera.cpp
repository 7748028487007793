/*
 * Eases the camera node toward LerpPosition, which drags, glides and GoTo_Animated change, while
 * the size eases toward LerpZoom on its own. Step() runs once a frame and reads the pinch first,
 * then the drag, then moves and zooms, so input acts in the frame it arrives.
 * CheckCameraPosition() pushes the view back inside bounds after a move and pulls the target along
 * with it. ReBound() has to supply those bounds first, since an empty rectangle leaves no room for
 * any view.
 */
#include "menus/levelmap/MapCamera.h"

#include "platform/engine/Screen.h"
#include "platform/ui/Input.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {
namespace {

constexpr float kSlack = 0.01f;
constexpr float kLeastSize = 0.1f;
constexpr float kZoomPerPixel = 0.05f;
constexpr float kArrivedWithin = 0.1f;
constexpr float kHurryWithin = 0.5f;
constexpr float kCalmAfterPinch = 1;

Axis Across(Axis axis) { return axis == kHorizontal ? kVertical : kHorizontal; }

// With two or more fingers down, their midpoint counts as the pointer, so a pinch can also pan.
// The result is in world units and therefore depends on where the camera stands at the moment of
// the call.
Vec2 MousePosition() {
  const auto touches = Input::Touches();
  if (touches.size() < 2) return Camera::ScreenToWorld(Input::PrimaryPosition());
  Vec2 sum;
  for (const quillet::Touch& touch : touches) sum += touch.position;
  return Camera::ScreenToWorld(sum / static_cast<float>(touches.size()));
}

}  // namespace

bool MapCamera::Landscape() {
  return ResolutionChecker::ScreenOrientation == Orientation::Landscape;
}
Rect MapCamera::View() {
  return Rect::Between(ViewportToWorld(kBottomLeft), ViewportToWorld(kTopRight));
}

float MapCamera::CameraSize() {
  if (ScrollOrientation == LevelsMenuScrollOrientation::Vertical) return OrthographicSize();
  // Until a size is set, horizontal scrolling reports Max_Zoom() without applying it to the
  // camera.
  if (!realOrt) realOrt = Max_Zoom();
  return *realOrt;
}

void MapCamera::SetCameraSize(float size) {
  if (ScrollOrientation == LevelsMenuScrollOrientation::Vertical) return SetOrthographicSize(size);
  realOrt = size;
  const float aspect = Screen::Width() / Screen::Height();
  // Horizontal sizes are scaled by the longer side over the shorter: size 5 gives an orthographic
  // size of about 8.89 on both 1920x1080 and 1080x1920. CameraSize() hands back the unscaled 5.
  SetOrthographicSize(Landscape() ? size * aspect : size / aspect);
}

float MapCamera::SizeFor(float customZoom) const {
  if (NearlyEqual(customZoom, kMaxZoom)) return Max_Zoom();
  // kSameZoom is -3 and matches neither marker, so it ends up as 0, which callers take as leaving
  // the size alone.
  return NearlyEqual(customZoom, kMinZoom) ? Min_Zoom() : std::max(customZoom, 0.f);
}

void MapCamera::GoTo_Instant(Vec2 point, float customZoom) {
  node().SetWorldPosition(point);
  // Without this, the next Move() would ease the camera back to its old target.
  LerpPosition = point;
  Animating = AnimatingZoom = false;
  if (SizeFor(customZoom) > 0) SetCameraSize(SizeFor(customZoom));
}

void MapCamera::GoTo_Animated(Vec2 point, float customZoom, float customSpeed,
                              PlayerCanSkipEnum playerCanSkipAnimation) {
  PlayerCanSkipAnimation = playerCanSkipAnimation == PlayerCanSkipEnum::Default
                               ? Can_Skip_Animation_Default
                               : playerCanSkipAnimation == PlayerCanSkipEnum::Yes;
  Animating_Current_Speed = customSpeed < 0 ? Animating_Default_Speed : customSpeed;
  LerpPosition = point;
  Animating = true;
  if (SizeFor(customZoom) <= 0) return;
  LerpZoom = SizeFor(customZoom);
  // Remembers from which side the size approaches LerpZoom, so that Zoom() can tell when it has
  // arrived or gone past.
  AnimatingZoomSign = LerpZoom >= CameraSize() ? 1 : -1;
  AnimatingZoom = true;
}

void MapCamera::ReBound(const Rect& first, const Rect& last) {
  const bool vertical = ScrollOrientation == LevelsMenuScrollOrientation::Vertical;
  // Vertical maps run downward, so the last page holds the lower corner and the first page the
  // upper one. Horizontal maps run from left to right.
  bounds =
      vertical ? Rect::Between(last.Min(), first.Max()) : Rect::Between(first.Min(), last.Max());
  // Centres the bounds on world zero across the scrolling direction.
  if (vertical && Landscape()) bounds.x = -bounds.width / 2;
  if (!vertical && !Landscape()) bounds.y = -bounds.height / 2;
  if (Landscape() ? Bounds_To_Landscape_Zoom : Bounds_To_Portrait_Zoom) {
    WidenBoundsToZoom(vertical ? kHorizontal : kVertical);
  }
  // The size comes first, because the position check can only satisfy both edges once the view is
  // no larger than the bounds.
  CheckZoom();
  CheckCameraPosition();
}

void MapCamera::WidenBoundsToZoom(Axis across) {
  const float size = CameraSize();
  // View() measures the live camera, so the widest size is applied just long enough to read its
  // edges, and the old size is put back at the end. The bounds only grow here.
  SetCameraSize(Max_Zoom());
  Vec2 min = bounds.Min();
  Vec2 max = bounds.Max();
  min[across] = std::min(min[across], View().Min()[across]);
  max[across] = std::max(max[across], View().Max()[across]);
  bounds = Rect::Between(min, max);
  SetCameraSize(size);
}

void MapCamera::Step() {
  Pinch();
  Touch();
  Move();
  Zoom();
}

// Whether the player may steer now. That ends an animated move which may be skipped.
bool MapCamera::TakeControl() {
  if (!Animating) return true;
  if (!PlayerCanSkipAnimation) return false;
  Animating = AnimatingZoom = false;
  // Drops the rest of the cancelled move. Otherwise the camera would keep drifting to its
  // destination under the finger.
  LerpPosition = Position();
  return true;
}

void MapCamera::Pinch() {
  if (Animating && !PlayerCanSkipAnimation) return;
  if (const auto touches = Input::Touches(); touches.size() == 2 && TakeControl()) {
    const Vec2 gap = touches[0].position - touches[1].position;
    // Taking each finger's delta back out gives last frame's gap. If it shrinks from 200 to 180 at
    // a zoom speed of 0.5, the size grows by 20 * 0.5 * 0.05 = 0.5.
    const Vec2 gapBefore = gap - touches[0].delta + touches[1].delta;
    const float size =
        CameraSize() + (gapBefore.Length() - gap.Length()) * Zoom_Speed() * kZoomPerPixel;
    // The upper limit is applied last, so Max_Zoom() wins if the limits conflict.
    SetCameraSize(std::min(std::max({size, kLeastSize, Min_Zoom()}), Max_Zoom()));
    countDownFromPinch = kCalmAfterPinch;
  }
  CheckZoom();
  if (countDownFromPinch >= 0) countDownFromPinch -= Time::Delta();
}

void MapCamera::Touch() {
  if (Input::PrimaryReleased()) {
    if (Animating) return;  // a release during a move it may not cut short is not a tap either
    EndDrag(MousePosition());
  }
  if (Input::PrimaryPressed() && TakeControl()) BeginDrag(MousePosition());
  if (Input::PrimaryHeld() && isDragging && TakeControl()) Drag(MousePosition());
}

void MapCamera::BeginDrag(Vec2 mousePos) {
  inertiaCo.Stop();
  isDragging = true;
  LastMousePos = OriginalMousePos = mousePos;
}

void MapCamera::Drag(Vec2 mousePos) {
  // The target moves against the finger, so the map appears to follow it: 0.3 to the right sends
  // the camera 0.3 to the left.
  LerpPosition += std::exchange(LastMousePos, mousePos) - mousePos;
  CheckCameraPosition();
}

void MapCamera::EndDrag(Vec2 mousePos) {
  // Movement since the last Drag() stands for the speed at release, hence a distance per frame.
  const float speed = Distance(mousePos, LastMousePos);
  if (!std::exchange(isDragging, false) || !Inertia) return;
  // With the default settings a last step of 0.8 starts no glide, and one of 3 glides at 2. The
  // countdown blocks glides for about a second after a pinch, when lifting one finger makes the
  // averaged pointer jump.
  if (speed <= InertiaThreshold || countDownFromPinch >= 0) return;
  const Vec2 direction = (OriginalMousePos - mousePos).Normalized();
  inertiaCo = StartRoutine(Glide(direction * std::min(speed, MaximunInertia)));
}

Routine MapCamera::Glide(Vec2 step) {
  // A lifetime of 0.5 gives a decay of 0.7 per frame, so a step of 2 fades out after 15 frames.
  // The lifetime has to stay below 1.25, where the decay reaches 1 and the glide would not slow
  // down.
  const float decay = InertiaLifetime * 0.4f + 0.5f;
  // The step lives in a member because Deflect() changes it while the glide is running.
  for (InertiaCurrentPotency = step; InertiaCurrentPotency.Length() > kSlack;
       InertiaCurrentPotency *= decay) {
    co_await NextFrame();
    LerpPosition += InertiaCurrentPotency;
    CheckCameraPosition();
  }
}

void MapCamera::Move() {
  const float left = Distance(Position(), LerpPosition);
  float share = UseLerp ? Time::Delta() * LerpSpeed * 10 : 1;
  if (Animating) {
    // At speed 5 and 60 frames a second this covers a sixth of the remaining way per frame, and
    // half of it within the last 0.5 units. Below 0.1 the share becomes 1, which lands exactly on
    // the target.
    share = Time::Delta() * Animating_Current_Speed * (left < kHurryWithin ? 6 : 2);
    Animating = left > kArrivedWithin;
    if (!Animating) share = 1;
  }
  node().SetWorldPosition(Lerp(Position(), LerpPosition, Clamp01(share)));
  CheckCameraPosition();
}

void MapCamera::Zoom() {
  if (!AnimatingZoom) return;
  // Arrival is judged before this frame's step, so one last step still runs after the flag clears.
  AnimatingZoom =
      (LerpZoom - CameraSize()) * AnimatingZoomSign > 0 && !NearlyEqual(LerpZoom, CameraSize());
  SetCameraSize(Lerp(CameraSize(), LerpZoom, Clamp01(Time::Delta() * Animating_Current_Speed * 3)));
}

bool MapCamera::CheckZoom() {
  const bool tooWide = View().width > bounds.width || View().height > bounds.height;
  if (tooWide) SetCameraSize(Max_Zoom());
  return tooWide;
}

void MapCamera::CheckCameraPosition() {
  const Rect view = View();
  for (Axis axis : {kHorizontal, kVertical}) {
    const float under = bounds.Min()[axis] - view.Min()[axis];
    const float over = view.Max()[axis] - bounds.Max()[axis];
    if (under <= kSlack && over <= kSlack) continue;
    Vec2 position = Position();
    // The target takes the corrected coordinate too, or Move() would push against the edge every
    // frame. If the view spans 3 to 13 and the bounds end at 9, both move back by 4.
    LerpPosition[axis] = position[axis] += over > kSlack ? -over : under;
    node().SetWorldPosition(position);
    Deflect(axis);
  }
}

// A glide that hits a wall at speed keeps its energy along the wall.
void MapCamera::Deflect(Axis blocked) {
  Vec2& step = InertiaCurrentPotency;
  float& along = step[Across(blocked)];
  if (step.Length() > 0.5f && std::abs(along) > 0.2f) {
    // A step of (0.6, -0.4) blocked horizontally becomes (0, -1). The sum has to be taken before
    // the blocked part is cleared.
    along = std::copysign(std::abs(step.x) + std::abs(step.y), along);
  }
  step[blocked] = 0;
}

}  // namespace quillet
