/*
 * Sends the three phases of a press down one path: Handle fires the immediate signals, then starts
 * the animation, the delayed signals and the sound, or turns to Refuse when the button is not
 * interactable. A flag for each phase blocks repeats while its delay runs, and a count of
 * overlapping animations tells when to restore the animator's speed. The waits are routines of
 * this component, so disabling it must also reset the flags and the count.
 */
#include "ui/toolkit/TButton.h"

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {

// What one phase uses of the button's fields. The signals are references into the button, so a
// copy must not outlive it.
struct TButton::PhaseSettings {
  const Signal<>& immediate;
  const DataSignal& immediateData;
  const Signal<>& delayed;
  const DataSignal& delayedData;
  float waitSeconds;
  float waitAnimations;
  bool allowsRepeats;
  bool animates;
  bool sounds;
};

TButton::PhaseSettings TButton::SettingsOf(clickType phase) const {
  // clang-format off
  if (phase == clickType::Down) {
    // Filled by position, in the order of the fields above; two swapped floats or bools would
    // still compile.
    return {OnPointerDown_Event_zero, OnPointerDown_Event_zero_data,
            OnPointerDown_Event, OnPointerDown_Event_data,
            waitTime_down, waitTime_anim_down, allow_dobleClick_down, Animate_OnDown, Sound_OnDown};
  }
  if (phase == clickType::Up) {
    return {OnPointerUp_Event_zero, OnPointerUp_Event_zero_data,
            OnPointerUp_Event, OnPointerUp_Event_data,
            waitTime_up, waitTime_anim_up, allow_dobleClick_up, Animate_OnUp, Sound_OnUp};
  }
  return {OnClick_Event_zero, OnClick_Event_zero_data,
          OnClick_Event, OnClick_Event_data,
          waitTime_click, waitTime_anim_click, allow_dobleClick_click, Animate_OnClick,
          Sound_OnClick};
  // clang-format on
}

void TButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ChangeImageProperties();
}

void TButton::ChangeImageProperties() {
  if (!myImage || !use_Advanced) return;
  // With no sprite set for the state the image keeps the one it has, and only the colour changes.
  if (const Sprite* sprite = interactable_ ? Sprite_enabled : Sprite_disabled) {
    myImage->SetSprite(sprite);
  }
  myImage->SetColor(interactable_ ? color_Enabled : color_disabled);
}

void TButton::OnEnabled() {
  if (!myImage) myImage = node().Get<Image>();
  ChangeImageProperties();
  ResetLaunched();
}

void TButton::OnDisabled() {
  StopAllRoutines();
  ResetLaunched();
  // The stopped routines can no longer count down, so the count is cleared here and the speed put
  // back if an animation was pending.
  if (std::exchange(animations_, 0) > 0) RestoreSpeed();
}

void TButton::Handle(clickType phase, const PointerEvent& event) {
  const PhaseSettings settings = SettingsOf(phase);
  if (!interactable_) return Refuse(settings);
  // A repeat during the delay is dropped whole, immediate signals and sound included.
  if (GetLaunched(phase) && !settings.allowsRepeats) return;

  settings.immediate.Fire();
  settings.immediateData.Fire(event);
  if (Running()) LaunchAnimator(phase, event);  // a listener may have hidden the button
  if (settings.sounds) LaunchSound(sound_alias, sound_delay);
}

void TButton::Refuse(const PhaseSettings& settings) {
  if (sound_disabled && settings.sounds) LaunchSound(sound_alias_disabled, sound_delay_disabled);
  if (Animate_Disabled && settings.animates && myAnimator && Running()) {
    PlayState(animation_state_name_disabled, animator_speed_disabled);
  }
}

void TButton::LaunchAnimator(clickType phase, const PointerEvent& event) {
  const PhaseSettings settings = SettingsOf(phase);
  const bool animates = myAnimator && (Animate_OnClick || Animate_OnDown || Animate_OnUp);
  const float animation = animates ? PlayState(animation_state_name, animator_speed) : 0;

  if (settings.delayed.HasTemplateListeners() || settings.delayedData.HasTemplateListeners()) {
    modifyLaunched(phase, true);
    // A clip of 1 second at speed 4 lasts 0.25; with waitSeconds 0.5 and waitAnimations 1 the
    // signals fire after 0.75 seconds. The event is captured by value, as the caller's reference
    // may be gone by then.
    Later(settings.waitSeconds + settings.waitAnimations * animation, [=, this] {
      // Cleared first, so that a listener which presses the button again is heard.
      modifyLaunched(phase, false);
      settings.delayed.Fire();
      settings.delayedData.Fire(event);
    });
  } else if (animates) {
    // Without delayed listeners the phase is still closed to repeats while the animation plays.
    modifyLaunched(phase, true);
    Later(animation, [=, this] { modifyLaunched(phase, false); });
  }
}

// Answers how many seconds the state will take. The phases of one tap overlap, so the speed to
// go back to is the one from before the first of them, once the last has ended.
float TButton::PlayState(const std::string& state, float speed) {
  // Callers make sure the button is running; otherwise Later would drop the countdown and the
  // count would stay raised.
  if (animations_++ == 0) usualSpeed_ = myAnimator->speed;
  myAnimator->speed = speed;
  myAnimator->Play(state);
  // A speed of 0 or less counts as no time at all, which avoids dividing by zero.
  const float seconds = speed > 0 ? myAnimator->ClipLength() / speed : 0;
  Later(seconds, [this] {
    if (--animations_ == 0) RestoreSpeed();
  });
  return seconds;
}

void TButton::RestoreSpeed() {
  if (myAnimator) myAnimator->speed = usualSpeed_;
}

void TButton::LaunchSound(const std::string& alias, float delay) {
  if (alias.empty()) return;
  // A delay no longer than the last frame is not worth a routine, and playing at once also works
  // on a button that has just been hidden.
  if (delay <= Time::RealDelta()) return SoundSystem::Play(alias);
  Later(delay, [alias] { SoundSystem::Play(alias); });
}

void TButton::Later(float realSeconds, Action action) {
  // The action is dropped, not kept for later, when the button is not running.
  if (Running()) StartRoutine(After(RealSeconds(realSeconds), std::move(action)));
}

}  // namespace quillet
