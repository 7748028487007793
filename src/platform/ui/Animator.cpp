/*
 * Plays one clip at a time and moves between clips by calls, by booleans and by clips that end.
 * Each Animate first follows open transitions, then lets Advance add the frame's time, pose the
 * clip and fire the events it has reached; at the end the clip loops, gives way to its next state
 * or holds. Enter and OnDisabled both raise the entry count, by which Advance can tell that a
 * callback has moved the machine on.
 */
#include "platform/ui/Animator.h"

#include "platform/engine/Log.h"

namespace quillet {

Animator& Animator::AddState(std::string name, Clip clip) {
  states_.push_back({std::move(name), std::move(clip)});
  return *this;
}

Animator& Animator::AddTransition(std::string from, std::string to, std::string boolean,
                                  bool value) {
  transitions_.push_back({std::move(from), std::move(to), std::move(boolean), value});
  return *this;
}

size_t Animator::IndexOf(std::string_view name) const {
  // An unknown name gives states_.size(), which HasState takes as absent. Of two states with one
  // name, the first is found.
  return std::ranges::find(states_, name, &State::name) - states_.begin();
}

void Animator::Play(std::string_view state) {
  if (HasState(state)) return Enter(IndexOf(state));
  Log::Error(node().Path() + " has no animation state '" + std::string(state) + "'");
}

void Animator::SetBool(std::string_view name, bool value) {
  if (GetBool(name) == value) return;
  if (value) {
    trueBooleans_.emplace_back(name);
  } else {
    std::erase(trueBooleans_, name);
  }
  booleansChanged_ = true;
}

bool Animator::GetBool(std::string_view name) const {
  return std::ranges::find(trueBooleans_, name) != trueBooleans_.end();
}

bool Animator::HasState(std::string_view name) const { return IndexOf(name) < states_.size(); }

bool Animator::IsIn(std::string_view state) const {
  return !states_.empty() && states_[current_].name == state;
}

float Animator::ClipLength() const { return states_.empty() ? 0 : states_[current_].clip.seconds; }

float Animator::ClipLength(std::string_view state) const {
  return HasState(state) ? states_[IndexOf(state)].clip.seconds : 0;
}

float Animator::NormalizedTime() const { return Progress(elapsed_, ClipLength()); }

void Animator::OnEnabled() {
  if (!states_.empty()) Enter(current_);
}

void Animator::OnDisabled() {
  trueBooleans_.clear();
  current_ = 0;
  ++entries_;
}

void Animator::Enter(size_t state) {
  current_ = state;
  elapsed_ = 0;
  nextEvent_ = 0;
  holding_ = false;
  // The new state may have a transition that is already open, so the booleans count as changed
  // even if none was set.
  booleansChanged_ = true;
  ++entries_;
  // Play on a component that is not running only picks the state; OnEnabled enters it again.
  if (!Running()) return;
  const Clip& clip = states_[state].clip;
  if (clip.pose) clip.pose(0);
  if (clip.onEnter) clip.onEnter();
}

void Animator::FollowTransitions() {
  // Bounded, in case two transitions lead in a circle.
  for (size_t hops = 0; hops < states_.size() && std::exchange(booleansChanged_, false); ++hops) {
    // The flag was cleared just before this search, and Play sets it again through Enter, so the
    // next hop looks from the new state. When the hops run out, the flag stays set and the search
    // goes on in the next frame.
    const auto open = std::ranges::find_if(transitions_, [this](const Transition& transition) {
      return IsIn(transition.from) && GetBool(transition.boolean) == transition.value;
    });
    if (open != transitions_.end()) Play(open->to);
  }
}

void Animator::Animate() {
  if (states_.empty()) return;
  FollowTransitions();
  const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
  if (holding_ || !(seconds > 0) || !Advance(seconds)) return;

  const Clip& clip = states_[current_].clip;
  if (clip.loops && clip.seconds > 0) {
    // The time beyond the end counts towards the next round: a clip of 0.4 seconds that has
    // reached 0.5 goes on at 0.1. Events in that stretch fire in the next frame.
    elapsed_ = std::fmod(elapsed_, clip.seconds);
    nextEvent_ = 0;
  } else if (!clip.next.empty()) {
    Play(clip.next);
  } else {
    holding_ = true;
  }
}

// A clip that holds its end, or a clock that stands, leaves nothing to do until a call.
double Animator::IdleSeconds() const {
  // A changed boolean can open a transition even out of a clip that holds, so the next frame is
  // needed.
  if (booleansChanged_ && !transitions_.empty()) return 0;
  const float rate = (realTime ? 1 : Time::Scale()) * speed;
  return states_.empty() || holding_ || !(rate > 0) ? Time::kForever : 0;
}

// Answers whether the clip has come to its end, and is still the one that plays.
bool Animator::Advance(float seconds) {
  const uint32_t entry = entries_;
  // This reference outlives an event that adds states, because a deque leaves its elements in
  // place when it grows at the end.
  const Clip& clip = states_[current_].clip;
  elapsed_ += seconds;
  const float progress = NormalizedTime();
  if (clip.pose) clip.pose(progress);
  while (entry == entries_ && nextEvent_ < clip.events.size() &&
         clip.events[nextEvent_].progress <= progress) {
    // The index moves on before the action runs, since the action may call Play, which sets it
    // back to 0 for the new clip.
    Guarded(clip.events[nextEvent_++].action);
  }
  return entry == entries_ && progress == 1;
}

}  // namespace quillet
