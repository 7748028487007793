/*
 * Recolours the badge and plays its animations, skipping images and an animator that are not set.
 * The reward sound plays even without an animator.
 */
#include "ui/toolkit/UIButtonNotification.h"

#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

// An absent colour leaves the image as it is, so a caller can change the outline alone by passing
// nullopt for the other two.
void Tint(Image* image, std::optional<Color> color) {
  if (image && color) image->SetColor(*color);
}

}  // namespace

void UIButtonNotification::SetButtonColors(std::optional<Color> backColor,
                                           std::optional<Color> outlineColor,
                                           std::optional<Color> iconColor, bool animate) {
  Tint(background, backColor);
  Tint(outline, outlineColor);
  Tint(icon, iconColor);
  if (animate) PlayShakeAnimation();
}

void UIButtonNotification::PlayShakeAnimation() {
  if (animator) animator->Play("shake");
}

void UIButtonNotification::PlayReward() {
  if (animator) animator->Play("HiddenCompleted");
  SoundSystem::Play("Reward");
}

}  // namespace quillet
