#pragma once

#include <array>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Pointer.h"

namespace quillet {

class Animator;
class Image;
struct Sprite;

enum class clickType { Click, Down, Up };

// The game's button. Each phase of a tap fires its "zero" events at once, animates and sounds, and
// fires its other events when the animation is over, in real time. Those delayed events fire only
// if a template bound a listener to one of them; listeners added later are not enough.
class TButton : public Component, public PressHandler {
 public:
  using DataSignal = Signal<const PointerEvent&>;

  Signal<> OnClick_Event_zero, OnClick_Event;
  DataSignal OnClick_Event_zero_data, OnClick_Event_data;
  Signal<> OnPointerDown_Event_zero, OnPointerDown_Event;
  DataSignal OnPointerDown_Event_zero_data, OnPointerDown_Event_data;
  Signal<> OnPointerUp_Event_zero, OnPointerUp_Event;
  DataSignal OnPointerUp_Event_zero_data, OnPointerUp_Event_data;

  // The delay is so many seconds, plus so many lengths of the animation.
  float waitTime_click = 0, waitTime_anim_click = 1;
  float waitTime_down = 0, waitTime_anim_down = 1;
  float waitTime_up = 0, waitTime_anim_up = 1;
  // Whether a phase is heard again during its delay.
  bool allow_dobleClick_click = false, allow_dobleClick_down = false, allow_dobleClick_up = false;

  Ref<Animator> myAnimator;
  std::string animation_state_name = "pulse";
  float animator_speed = 4;
  // Any of these animates every phase of a press, but only its own phase of a refusal.
  bool Animate_OnClick = false, Animate_OnDown = true, Animate_OnUp = false;

  std::string sound_alias = "click";
  float sound_delay = 0;
  bool Sound_OnClick = false, Sound_OnDown = true, Sound_OnUp = false;

  // How a press is refused while the button is not interactable.
  bool Animate_Disabled = false;
  std::string animation_state_name_disabled = "shake";
  float animator_speed_disabled = 2;
  bool sound_disabled = false;
  std::string sound_alias_disabled = "noclick";
  float sound_delay_disabled = 0;

  // With use_Advanced, the image shows whether the button is interactable.
  bool use_Advanced = false;
  Ref<Image> myImage;
  Color color_Enabled, color_disabled;
  const Sprite* Sprite_enabled = nullptr;
  const Sprite* Sprite_disabled = nullptr;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool Active() const { return Interactable(); }
  void SetActive(bool active) { SetInteractable(active); }  // not the node's flag
  void ChangeImageProperties();

  // Whether the phase's delay is running.
  bool GetLaunched(clickType phase) const { return launched_[static_cast<size_t>(phase)]; }
  void ResetLaunched() { launched_ = {}; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPointerClick(const PointerEvent& event) override { Handle(clickType::Click, event); }
  void OnPointerDown(const PointerEvent& event) override { Handle(clickType::Down, event); }
  void OnPointerUp(const PointerEvent& event) override { Handle(clickType::Up, event); }
  bool IsButton() const override { return interactable_; }

 private:
  struct PhaseSettings;

  PhaseSettings SettingsOf(clickType phase) const;
  void modifyLaunched(clickType phase, bool on) { launched_[static_cast<size_t>(phase)] = on; }
  void Handle(clickType phase, const PointerEvent& event);
  void Refuse(const PhaseSettings& settings);
  void LaunchAnimator(clickType phase, const PointerEvent& event);
  float PlayState(const std::string& state, float speed);
  void RestoreSpeed();
  void LaunchSound(const std::string& alias, float delay);
  void Later(float realSeconds, Action action);

  std::array<bool, 3> launched_{};
  bool interactable_ = true;
  int animations_ = 0;    // of this button's, still playing
  float usualSpeed_ = 1;  // the animator's, from before the first of them
};

}  // namespace quillet
