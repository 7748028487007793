#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"

namespace quillet {

// One language of the settings' row. The selected one is wider.
class LangSlate : public Component {
 public:
  Ref<Node> ActiveGO, InactiveGO;
  Ref<Node> MainRT;
  Ref<LayoutElement> myLE;
  Ref<CanvasGroup> myCG;

  void SetTo(bool Active);
  void ForceDeactivateAll(bool deactivate);  // hides both looks
  void SetXPivot(float pivot);
  void SetScale(float scale);
  void FixMain();  // centres the body again, whatever its pivot

 private:
  void ShowLook();

  bool active = false;
  bool ForceDeactive = false;
};

}  // namespace quillet
