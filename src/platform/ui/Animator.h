#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Signal.h"

namespace quillet {

// A state machine whose states are clips, written as functions of their progress. It starts in the
// first state added, and returns there, with every boolean false, when it is disabled.
//
//   animator.AddState("idle", {.pose = [&node](float) { node.SetScale(1); }});
//   animator.AddState("pulse", {.seconds = 0.4f, .pose = ..., .next = "idle"});
class Animator : public Component {
 public:
  struct Event {
    float progress = 1;
    Action action;
  };
  struct Clip {
    float seconds = 0;
    std::function<void(float progress)> pose;  // from 0, on entering, to exactly 1
    std::vector<Event> events;                 // in order; each fires once, however long the frame
    std::string next;                          // entered at the end; without one the clip holds
    bool loops = false;
    Action onEnter;
  };

  float speed = 1;
  bool realTime = false;

  Animator& AddState(std::string name, Clip clip);
  // Leaves `from` as soon as the boolean has that value, even in mid-clip.
  Animator& AddTransition(std::string from, std::string to, std::string boolean, bool value);

  // Enters the state at once, from its start. An unknown state is logged.
  void Play(std::string_view state);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  bool HasState(std::string_view name) const;
  bool IsIn(std::string_view state) const;
  float ClipLength() const;  // of the present state, in seconds at speed 1
  float ClipLength(std::string_view state) const;
  float NormalizedTime() const;  // of the present state, from 0 to 1

  void OnEnabled() override;
  void OnDisabled() override;
  void Animate() override;
  double IdleSeconds() const override;

 private:
  struct State {
    std::string name;
    Clip clip;
  };
  struct Transition {
    std::string from;
    std::string to;
    std::string boolean;
    bool value;
  };

  size_t IndexOf(std::string_view name) const;
  void Enter(size_t state);
  void FollowTransitions();
  bool Advance(float seconds);

  std::deque<State> states_;  // a state may be added while another's event runs
  std::vector<Transition> transitions_;
  std::vector<std::string> trueBooleans_;
  size_t current_ = 0;
  size_t nextEvent_ = 0;
  uint32_t entries_ = 0;  // tells when an event has moved the machine on
  float elapsed_ = 0;
  bool holding_ = false;
  bool booleansChanged_ = false;
};

}  // namespace quillet
