/*
 * Steps the group's alpha between ends clamped to 0..1, then runs the callback even if the group
 * has gone meanwhile.
 */
#include "ui/toolkit/Fade.h"

#include "platform/ui/Canvas.h"

namespace quillet {

Routine FadeGroup(Ref<CanvasGroup> group, float from, float to, float seconds, Action after) {
  co_await Tween(seconds, [&](float progress) {
    if (group) group->SetAlpha(Lerp(Clamp01(from), Clamp01(to), progress));
  });
  if (after) after();
}

}  // namespace quillet
