/*
 * Runs a small state machine over the first touch and turns its state into signals. Detect asks
 * GetTouchInput for the state; the phase methods move currTouchType and fill gesture_, which
 * BeganPhase resets for each new finger. A drag and a swipe compete for the same movement: a swipe
 * is accepted only while currTouchType is None, so whichever is recognised first decides. Touch
 * begin and end are fired directly from the phase methods, the other signals through Detect or
 * ReportSwipe.
 */
#include "ui/toolkit/TouchManager.h"

#include "platform/engine/Screen.h"

namespace quillet {
namespace {

// The least dot product of a swipe's direction and the direction that it counts as.
constexpr float eightDirAngle = 0.906f;
constexpr float fourDirAngle = 0.5f;
constexpr float defaultDPI = 72;
constexpr float dpcmFactor = 2.54f;

// The first that fits wins.
constexpr std::pair<Swipe, Vec2> cardinalDirections[] = {
    {Swipe::Up, CardinalDirection::Up},
    {Swipe::Down, CardinalDirection::Down},
    {Swipe::Right, CardinalDirection::Right},
    {Swipe::Left, CardinalDirection::Left},
    {Swipe::UpRight, CardinalDirection::UpRight},
    {Swipe::UpLeft, CardinalDirection::UpLeft},
    {Swipe::DownRight, CardinalDirection::DownRight},
    {Swipe::DownLeft, CardinalDirection::DownLeft},
};

// Only an exact zero gives None, so in the horizontal mode a nearly vertical swipe with an x of
// 0.01 still counts as Right.
Swipe BySign(float value, Swipe negative, Swipe positive) {
  if (value == 0) return Swipe::None;
  return value < 0 ? negative : positive;
}

}  // namespace

void TouchManager::OnCreated() {
  ClaimIfEmpty();
  if (i() != this) return Destroy();
  // Dots per inch over 2.54 gives pixels per centimetre. The fallback of 72 gives about 28.3, so
  // the default swipe length of 3 needs about 85 pixels.
  dpcm = (Screen::Dpi() > 0 ? Screen::Dpi() : defaultDPI) / dpcmFactor;
}

void TouchManager::Update() {
  // IsSwipingDirection calls Detect itself and so works without a listener.
  if (OnSwipeDetected->Empty() && OnDrag->Empty() && OnHold->Empty() && OnTouch->Empty()) return;
  Detect();
}

bool TouchManager::IsSwipingDirection(Swipe swipeDir) {
  Detect();
  return swipeDirection == swipeDir;
}

void TouchManager::Detect() {
  const auto reportDrag = [this](DragType type) {
    OnDrag->Fire(gesture_.secondPressPos, gesture_.firstPressPos, type);
  };
  switch (GetTouchInput()) {
    case TouchType::None:
      swipeDirection = Swipe::None;
      return;
    case TouchType::DragBegin:
      return reportDrag(DragType::DragBegin);
    case TouchType::Drag:
      return reportDrag(DragType::Drag);
    case TouchType::DragEnds:
      return reportDrag(DragType::DragEnds);
    case TouchType::Swipe:
      return ReportSwipe();
    case TouchType::Hold:
      return OnHold->Fire(gesture_.secondPressPos);
  }
}

TouchType TouchManager::GetTouchInput() {
  // A hold lasts one frame, whatever the finger does next.
  if (Input::Touches().empty() || currTouchType == TouchType::Hold) currTouchType = TouchType::None;
  if (Input::Touches().empty()) return currTouchType;

  const Touch touch = Input::Touches().front();
  switch (touch.phase) {
    case Touch::Phase::kBegan:
      BeganPhase(touch.position);
      break;
    case Touch::Phase::kMoved:
      MovedPhase(touch.position);
      break;
    case Touch::Phase::kStationary:
      StationaryPhase(touch.position);
      break;
    case Touch::Phase::kEnded:
      EndedPhase(touch.position);
      break;
    case Touch::Phase::kCanceled:
      // A cancelled touch ends a running drag, but it is not tested for a swipe and sends no
      // TouchEnd.
      EndDrag(touch.position);
      break;
  }
  return currTouchType;
}

void TouchManager::BeganPhase(Vec2 position) {
  // The members not named here return to their defaults, so the count of moved frames and the
  // swipeEventFired flag start afresh with each finger.
  gesture_ = {.touchStartTime = Time::Scaled(),
              .firstPressPos = position,
              .canBeHold = true,
              .canBeDrag = true,
              .canBeSwipe = true};
  currTouchType = TouchType::None;
  OnTouch->Fire(position, SimpleTouchType::TouchBegin);
}

void TouchManager::MovedPhase(Vec2 position) {
  gesture_.canBeHold = false;
  ++gesture_.skipMoveCheck;
  if (Mode == TouchManagerMode::OnlyDrag) return MovedPhase_Drag(position);
  // With the default of 10 the first nine moved frames do nothing here and the tenth goes on. A
  // finger lifted before that is still tested for a swipe by EndedPhase.
  if (gesture_.skipMoveCheck < CheckSwipeAfterFrames) return;

  if (Mode == TouchManagerMode::OnlySwipe) {
    MovedPhase_Swipe(position);
  } else {
    MovedPhase_SwipeNDrag(position);
  }
  // In the OnlySwipe mode continuous checking repeats the test on each further moved frame until
  // the travel is long enough. Without it the flag is cleared here, and EndedPhase then finds no
  // swipe.
  if (!ContinuousSwipeCheck) gesture_.canBeSwipe = false;
}

void TouchManager::MovedPhase_SwipeNDrag(Vec2 position) {
  // The swipe has to be tested before the drag, because MovedPhase_Drag takes currTouchType away
  // from None and TestSwipe would then refuse. This happens on one frame only: canBeSwipe is
  // cleared next, and later moves can only drag.
  if (TakeSwipeWhileMoving(position) && CancelDragAfterSwipe) gesture_.canBeDrag = false;
  gesture_.canBeSwipe = false;
  MovedPhase_Drag(position);
}

void TouchManager::MovedPhase_Swipe(Vec2 position) { TakeSwipeWhileMoving(position); }

void TouchManager::MovedPhase_Drag(Vec2 position) {
  if (!gesture_.canBeDrag) return;
  gesture_.secondPressPos = position;
  // The first frame of a drag gives DragBegin and the following ones give Drag.
  currTouchType = Dragging() ? TouchType::Drag : TouchType::DragBegin;
}

void TouchManager::StationaryPhase(Vec2 position) {
  // A drag begins once, even if the finger rests in the very next frame.
  if (Dragging()) currTouchType = TouchType::Drag;
  // The time must be exceeded, not just reached, and one moved frame beforehand rules the hold
  // out. Clearing canBeHold below keeps it to one hold per press.
  if (!gesture_.canBeHold || Time::Scaled() - gesture_.touchStartTime <= minHoldTime) return;
  gesture_.canBeHold = false;
  gesture_.secondPressPos = position;
  currTouchType = TouchType::Hold;
}

void TouchManager::EndedPhase(Vec2 position) {
  // This comes first so that a drag leaves DragEnds behind, which makes TestSwipe refuse: the end
  // of a drag is never also a swipe.
  EndDrag(position);
  if (Mode != TouchManagerMode::OnlyDrag && TestSwipe(position)) currTouchType = TouchType::Swipe;
  OnTouch->Fire(position, SimpleTouchType::TouchEnd);
}

bool TouchManager::Dragging() const {
  return currTouchType == TouchType::DragBegin || currTouchType == TouchType::Drag;
}

void TouchManager::EndDrag(Vec2 position) {
  if (!Dragging()) return;
  gesture_.secondPressPos = position;
  currTouchType = TouchType::DragEnds;
}

bool TouchManager::TestSwipe(Vec2 position) {
  if (currTouchType != TouchType::None || !gesture_.canBeSwipe) return false;
  gesture_.secondPressPos = position;
  const Vec2 travel = position - gesture_.firstPressPos;
  if (travel.Length() / dpcm < minSwipeLength) return false;
  swipeVelocity = travel * static_cast<float>(Time::Scaled() - gesture_.touchStartTime);
  swipeDirection = GetSwipeDirByTouch(travel);
  return true;
}

bool TouchManager::TakeSwipeWhileMoving(Vec2 position) {
  if (!TestSwipe(position)) return false;
  gesture_.canBeSwipe = false;
  // currTouchType is not set to Swipe on this path, so Detect would not report the swipe and it
  // has to be fired here.
  if (ContinuousSwipeCheck) ReportSwipe();
  return true;
}

void TouchManager::ReportSwipe() {
  // IsSwipingDirection can run Detect again in the frame in which the touch ended, while
  // currTouchType is still Swipe. The flag keeps the signal to one per finger.
  if (std::exchange(gesture_.swipeEventFired, true)) return;
  OnSwipeDetected->Fire(swipeDirection, swipeVelocity);
}

Swipe TouchManager::GetSwipeDirByTouch(Vec2 currentSwipe) const {
  const Vec2 direction = currentSwipe.Normalized();
  if (touchDirectionsForSwipe == TouchDirectionsForSwipe::horizontalDirections) {
    return BySign(direction.x, Swipe::Left, Swipe::Right);
  }
  if (touchDirectionsForSwipe == TouchDirectionsForSwipe::verticalDirections) {
    return BySign(direction.y, Swipe::Down, Swipe::Up);
  }
  // With four directions the larger component of a unit vector is at least 0.7, so one of the
  // first four entries passes 0.5 and no diagonal is reached. Their ranges overlap and the
  // vertical ones come first: a swipe 40 degrees above the horizontal has a y of 0.64 and counts
  // as Up, although its x is larger. With eight, a cardinal takes about 25 degrees to either side
  // and the diagonals take what is left.
  for (const auto& [swipe, cardinal] : cardinalDirections) {
    if (IsDirection(direction, cardinal)) return swipe;
  }
  return Swipe::None;
}

bool TouchManager::IsDirection(Vec2 direction, Vec2 cardinalDirection) const {
  const bool eight = touchDirectionsForSwipe == TouchDirectionsForSwipe::eightDirections;
  return Dot(direction, cardinalDirection) > (eight ? eightDirAngle : fourDirAngle);
}

}  // namespace quillet
