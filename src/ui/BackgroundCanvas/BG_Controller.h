#pragma once

#include "foundation/utils/Singleton.h"

namespace quillet {

// A switch that shows or hides the background.
class BG_Controller : public SingletonNonPersistant<BG_Controller> {
 public:
  Ref<Node> BG;

  void SetActive(bool active) {
    if (BG) BG->SetActive(active);
  }
};

}  // namespace quillet
