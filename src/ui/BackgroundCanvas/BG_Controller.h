#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// A switch that shows or hides the background.
class BG_Controller : public Component {
 public:
  Ref<Node> BG;

  static BG_Controller* i();

  void SetActive(bool active);

  void OnCreated() override;
};

}  // namespace quillet
