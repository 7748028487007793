/*
 * Queues callbacks for a panel's entrance and exit, sets the animator's boolean, and runs the
 * callbacks when a clip reports its end through the Animator_Fire methods. Entrance and exit keep
 * separate lists, so the end of one never runs the other's callbacks. An entrance goes through a
 * task, which waits for the animator's node to become active and which an exit stops.
 */
#include "ui/toolkit/Template_Animation_UIPanel.h"

#include "foundation/trace/Trace.h"
#include "platform/ui/Animator.h"

namespace quillet {

Animator* Template_Animation_UIPanel::myAnimator() {
  if (!_anim) _anim = node().GetInChildren<Animator>(Search::kAll);
  if (!_anim) Trace::LogError("Template_Animation_UIPanel: ANIMATOR NOT FOUND");
  return _anim;
}

float Template_Animation_UIPanel::animspeed() { return myAnimator() ? _anim->speed : 0; }

void Template_Animation_UIPanel::SetAnimspeed(float speed) {
  if (myAnimator()) _anim->speed = speed;
}

void Template_Animation_UIPanel::StartEnterAnimation(Action callback) {
  if (callback) callbackIn_.push_back(std::move(callback));
  if (!myAnimator()) return;
  _anim->speed = AnimatorSpeed;
  // A task, because this component's own node may be the inactive one.
  entering_.Stop();
  entering_ = StartTask(*this, EnterOnceActive());
}

Routine Template_Animation_UIPanel::EnterOnceActive() {
  while (_anim && !_anim->node().ActiveInHierarchy()) co_await NextFrame();
  if (_anim) _anim->SetBool(kActive, true);
}

void Template_Animation_UIPanel::StartExitAnimation(Action callback) {
  if (callback) callbackOut_.push_back(std::move(callback));
  if (!myAnimator()) return;
  // An entrance still waiting for its node would otherwise set the boolean back to true after this
  // exit.
  entering_.Stop();
  _anim->speed = AnimatorSpeed;
  _anim->SetBool(kActive, false);
}

void Template_Animation_UIPanel::InstantEnter() {
  if (!myAnimator()) return;
  _anim->SetBool(kActive, true);
  _anim->Play(kShownState);
}

void Template_Animation_UIPanel::Finish(std::vector<Action>& callbacks, const Signal<>& ended) {
  // The list is emptied before the first call, so a callback that starts another animation queues
  // for the next end and does not change the vector being walked.
  for (const Action& callback : std::exchange(callbacks, {})) callback();
  ended.Fire();
  Animator_FireEnds();
}

Action TemapleAnimationBehaviour(Animator& animator) {
  return [&animator] { animator.SetBool("abort", false); };
}

}  // namespace quillet
