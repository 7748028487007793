/*
 * Queues the host's raw input and turns it into per-frame state and pointer events. Press, Move
 * and the other calls that report input only append to the queue. Dispatch clears the last frame's
 * results, feeds events from the front to each finger's Pointer until one must wait, and then
 * lists the touches. Handlers run during that feeding, so the Primary queries change under them
 * event by event, while Touches keeps the previous frame's list until the end.
 */
#include "platform/ui/Input.h"

#include <deque>
#include <map>
#include <vector>

#include "platform/engine/PerRun.h"
#include "platform/ui/Pointer.h"

namespace quillet::Input {
namespace {

constexpr int kPrimary = 0;

struct Event {
  enum class Kind { kPress, kMove, kRelease, kCancel, kWheel, kBackKey };
  Kind kind;
  int finger = kPrimary;
  Vec2 position;
  float notches = 0;
};

struct Finger {
  Pointer pointer;
  Vec2 framePosition;                  // where the frame, or the press, began
  std::optional<Touch::Phase> change;  // this frame's press or release
};

struct State {
  std::deque<Event> events;
  std::map<int, Finger> fingers;
  std::vector<Touch> touches;
  bool backKey = false;
  float wheel = 0;
};
PerRun<State> state;

// Adds the finger on first use, so even a query may create the primary one. Nothing here erases
// entries, and std::map does not move its elements, so the reference survives later additions.
Finger& FingerAt(int id) {
  const auto known = state->fingers.find(id);
  if (known != state->fingers.end()) return known->second;
  return state->fingers.emplace(id, Finger{Pointer(id)}).first->second;
}

bool PrimaryChanged(Touch::Phase phase) {
  const Finger& finger = FingerAt(kPrimary);
  return finger.change == phase && !finger.pointer.OnHostWindow();
}

// After a press, only moves of that finger may still join the frame; after a release or cancel,
// nothing of it may. Press, move, release in one batch thus gives press and move now and the
// release next frame. Wheel events carry the default finger 0, so they wait on the primary.
bool MustWait(const Event& event) {
  if (event.kind == Event::Kind::kBackKey) return state->backKey;
  const auto change = FingerAt(event.finger).change;
  return change && (event.kind != Event::Kind::kMove || change != Touch::Phase::kBegan);
}

void Take(const Event& event) {
  Finger& finger = FingerAt(event.finger);
  switch (event.kind) {
    case Event::Kind::kPress:
      // Recorded before the pointer sends its events, so a handler that asks during them already
      // sees the change.
      finger.change = Touch::Phase::kBegan;
      finger.framePosition = event.position;
      return finger.pointer.Press(event.position);
    case Event::Kind::kMove:
      return finger.pointer.MoveTo(event.position);
    case Event::Kind::kRelease:
    case Event::Kind::kCancel: {
      // CancelAll queues a cancel for each known finger, even one that is already up, and that
      // must not show as a release.
      if (!finger.pointer.Down()) return;
      const bool released = event.kind == Event::Kind::kRelease;
      finger.change = released ? Touch::Phase::kEnded : Touch::Phase::kCanceled;
      return finger.pointer.Release(released);
    }
    case Event::Kind::kWheel:
      state->wheel += event.notches;
      return finger.pointer.TurnWheel(event.notches);
    case Event::Kind::kBackKey:
      state->backKey = true;
      return;
  }
}

void BeginFrame() {
  state->backKey = false;
  state->wheel = 0;
  for (auto& [id, finger] : state->fingers) {
    finger.framePosition = finger.pointer.Position();
    finger.change.reset();
  }
}

void ListTouches() {
  state->touches.clear();
  for (const auto& [id, finger] : state->fingers) {
    if (finger.pointer.OnHostWindow() || (!finger.pointer.Down() && !finger.change)) continue;
    // A press resets framePosition, so a press at x 100 followed by a move to 130 in the same
    // frame is listed as kBegan with a delta of 30.
    const Vec2 delta = finger.pointer.Position() - finger.framePosition;
    const auto held = delta == Vec2{} ? Touch::Phase::kStationary : Touch::Phase::kMoved;
    state->touches.push_back({id, finger.change.value_or(held), finger.pointer.Position(), delta});
  }
}

}  // namespace

std::span<const Touch> Touches() { return state->touches; }
Vec2 PrimaryPosition() { return FingerAt(kPrimary).pointer.Position(); }
bool PrimaryPressed() { return PrimaryChanged(Touch::Phase::kBegan); }

bool PrimaryHeld() {
  const Pointer& pointer = FingerAt(kPrimary).pointer;
  return pointer.Down() && !pointer.OnHostWindow();
}

bool PrimaryReleased() {
  return PrimaryChanged(Touch::Phase::kEnded) || PrimaryChanged(Touch::Phase::kCanceled);
}

bool BackKeyPressed() { return state->backKey; }
float WheelNotches() { return state->wheel; }

void Press(int finger, Vec2 position) {
  state->events.push_back({Event::Kind::kPress, finger, position});
}

void Move(int finger, Vec2 position) {
  state->events.push_back({Event::Kind::kMove, finger, position});
}

void Release(int finger) { state->events.push_back({Event::Kind::kRelease, finger}); }

void CancelAll() {
  for (const auto& [id, finger] : state->fingers)
    state->events.push_back({Event::Kind::kCancel, id});
}

void TurnWheel(float notches) {
  state->events.push_back({.kind = Event::Kind::kWheel, .notches = notches});
}

void PressBackKey() { state->events.push_back({Event::Kind::kBackKey}); }
bool HasPendingEvents() { return !state->events.empty(); }

void Dispatch() {
  BeginFrame();
  // The first event that must wait holds back everything behind it, other fingers' events too,
  // which keeps the order of arrival.
  while (!state->events.empty() && !MustWait(state->events.front())) {
    const Event event = state->events.front();
    state->events.pop_front();
    Take(event);
  }
  ListTouches();
}

}  // namespace quillet::Input
