/*
 * Points a tutorial component at a canvas rectangle or a world element, and answers with its
 * position, or with the origin and a logged error when nothing is set.
 */
#include "menus/tutorials/TutorialPosition.h"

#include "foundation/trace/Trace.h"
#include "platform/ui/Camera.h"

namespace quillet {

void TutorialPosition::Set(AnimPositionType type, Node& target) {
  Type = type;
  (IsUI() ? RectTransform : Transform) = target;
}

Vec2 TutorialPosition::GetPos() const {
  if (!ImSet()) {
    Trace::LogError(
        "TutorialPositionSetting: Se configuró una posición sin referencia!, vamos a 0,0");
    return {};
  }
  const Vec2 position = gameObject()->WorldPosition();
  return IsUI() ? position : Camera::WorldToScreen(position);
}

}  // namespace quillet
