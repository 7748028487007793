#pragma once

#include "foundation/utils/Singleton.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Input.h"

namespace quillet {

enum class TouchManagerMode { SwipeNDrag, OnlySwipe, OnlyDrag };
enum class TouchDirectionsForSwipe {
  fourDirections,
  eightDirections,
  horizontalDirections,
  verticalDirections
};
enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };
enum class TouchType { None, DragBegin, Drag, DragEnds, Swipe, Hold };
enum class DragType { Drag, DragBegin, DragEnds };
enum class SimpleTouchType { TouchBegin, TouchEnd };

// The diagonals are longer than 1 on purpose: that widens the angle which they accept.
namespace CardinalDirection {
inline constexpr Vec2 Up{0, 1}, Down{0, -1}, Right{1, 0}, Left{-1, 0};
inline constexpr Vec2 UpRight{1, 1}, UpLeft{-1, 1}, DownRight{1, -1}, DownLeft{-1, -1};
}  // namespace CardinalDirection

using OnSwipeDetectedHandler = Signal<Swipe /*direction*/, Vec2 /*velocity*/>;
using OnDragHandler = Signal<Vec2 /*position*/, Vec2 /*start*/, DragType>;
using OnHoldHandler = Signal<Vec2 /*position*/>;
using OnTouchHandler = Signal<Vec2 /*position*/, SimpleTouchType>;

// Turns the first finger into touches, holds, drags and swipes, but only while someone listens.
// Positions are screen pixels; distances are centimetres, so a gesture is alike on every screen.
class TouchManager : public SingleInstance<TouchManager> {
 public:
  static inline PerRun<OnSwipeDetectedHandler> OnSwipeDetected;
  static inline PerRun<OnDragHandler> OnDrag;
  static inline PerRun<OnHoldHandler> OnHold;
  static inline PerRun<OnTouchHandler> OnTouch;

  TouchManagerMode Mode = TouchManagerMode::SwipeNDrag;
  float minSwipeLength = 3;
  float minHoldTime = 1;
  TouchDirectionsForSwipe touchDirectionsForSwipe = TouchDirectionsForSwipe::fourDirections;
  bool CancelDragAfterSwipe = true;
  int CheckSwipeAfterFrames = 10;  // moved frames before the choice between swipe and drag
  // Reports a swipe found in mid-movement at once. Without this, such a swipe is swallowed.
  bool ContinuousSwipeCheck = false;

  Vec2 swipeVelocity;  // of the last swipe: its travel times, not over, its duration

  bool IsSwiping() const { return swipeDirection != Swipe::None; }
  // These run Detect once more, events included.
  bool IsSwipingDirection(Swipe swipeDir);
  bool IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
  bool IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
  bool IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
  bool IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
  bool IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
  bool IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
  bool IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
  bool IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }

  void Detect();
  Swipe GetSwipeDirByTouch(Vec2 currentSwipe) const;

  void OnCreated() override;
  void Update() override;

 private:
  // What is known of the finger that is down.
  struct Gesture {
    double touchStartTime = 0;
    Vec2 firstPressPos;
    Vec2 secondPressPos;
    int skipMoveCheck = 0;
    bool canBeHold = false;
    bool canBeDrag = false;
    bool canBeSwipe = false;
    bool swipeEventFired = false;
  };

  TouchType GetTouchInput();
  void BeganPhase(Vec2 position);
  void MovedPhase(Vec2 position);
  void MovedPhase_SwipeNDrag(Vec2 position);
  void MovedPhase_Swipe(Vec2 position);
  void MovedPhase_Drag(Vec2 position);
  void StationaryPhase(Vec2 position);
  void EndedPhase(Vec2 position);

  bool Dragging() const;
  void EndDrag(Vec2 position);
  bool TestSwipe(Vec2 position);
  bool TakeSwipeWhileMoving(Vec2 position);
  void ReportSwipe();
  bool IsDirection(Vec2 direction, Vec2 cardinalDirection) const;

  Gesture gesture_;
  TouchType currTouchType = TouchType::None;
  Swipe swipeDirection = Swipe::None;
  float dpcm = 1;
};

}  // namespace quillet
