#pragma once

#include "platform/ui/Image.h"

namespace quillet {

// The settings of one sweep of light across an image.
struct ShineAnimation {
  Ref<Image> ShineImage;
  float MinShine = 0;
  float MaxShine = 1;
  float Duration = 1;
  bool AnimWith = false;  // whether the width of the band is animated too
  float MinWidth = 0;
  float MaxWidth = 0;

  // Plays the sweep once, in scaled time. The record must outlive it.
  Routine Sweep() const;
  // Does nothing while the image is disabled.
  void Show(float progress) const;
};

}  // namespace quillet
