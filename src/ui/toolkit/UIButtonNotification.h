#pragma once

#include <optional>

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

namespace quillet {

// The badge of a button. Its animator has the states "shake" and "HiddenCompleted".
class UIButtonNotification : public Component {
 public:
  Ref<Image> background;
  Ref<Image> outline;
  Ref<Image> icon;
  Ref<Animator> animator;

  void SetButtonColors(std::optional<Color> backColor, std::optional<Color> outlineColor,
                       std::optional<Color> iconColor, bool animate = false);
  void PlayShakeAnimation();
  void PlayReward();
};

}  // namespace quillet
