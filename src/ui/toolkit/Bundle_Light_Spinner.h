#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// Turns the rays behind an offer or a reward, for as long as it is enabled.
class Bundle_Light_Spinner : public Component {
 public:
  Ref<Node> BackLightRT;
  float AnimDuration = 3;  // scaled seconds for a full turn

  void OnEnabled() override;
  void OnDisabled() override { BackLightCor.Stop(); }

 private:
  Routine Spin();

  RoutineHandle BackLightCor;
};

}  // namespace quillet
