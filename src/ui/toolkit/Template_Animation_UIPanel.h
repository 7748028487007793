#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace quillet {

class Animator;

// Brings a panel in and out through its animator's boolean "active". The animator's clips report
// their ends to the three Animator_Fire methods.
class Template_Animation_UIPanel : public Component {
 public:
  static constexpr char kActive[] = "active";
  static constexpr char kShownState[] = "StayAnim";

  Ref<Animator> _anim;  // when unset, the first one on or below this node
  float AnimatorSpeed = 1;
  Signal<> OnAnimationInEnds;
  Signal<> OnAnimationOutEnds;
  Signal<> OnAnimationEnds;

  // Each callback runs once, at the next end of that animation.
  void StartEnterAnimation(Action callback = {});
  void StartExitAnimation(Action callback = {});
  void InstantEnter();

  Animator* myAnimator();  // reports an error when there is none
  float animspeed();
  void SetAnimspeed(float speed);

  void Animator_FireInEnds() { Finish(callbackIn_, OnAnimationInEnds); }
  void Animator_FireOutEnds() { Finish(callbackOut_, OnAnimationOutEnds); }
  void Animator_FireEnds() { OnAnimationEnds.Fire(); }

  void OnEnabled() override { myAnimator(); }

 private:
  Routine EnterOnceActive();
  void Finish(std::vector<Action>& callbacks, const Signal<>& ended);

  std::vector<Action> callbackIn_;
  std::vector<Action> callbackOut_;
  RoutineHandle entering_;
};

// A clip's `onEnter` that clears the animator's boolean "abort".
Action TemapleAnimationBehaviour(Animator& animator);

}  // namespace quillet
