#pragma once

#include "foundation/Corvel/OstrelInitParameters.h"
#include "platform/engine/PerRun.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class Template_Animation_UIPanel;

// Offers to start the time system again. The game has no need of it as long as that always finds an
// answer, online or not.
class TimeSystemFailInitPopUp : public AdvancedPopUp {
 public:
  static inline PerRun<OstrelInitParameters> initParameters;
  static inline PerRun<std::function<void(const OstrelInitParameters&)>> OnRetry;
  static inline PerRun<Ref<TimeSystemFailInitPopUp>> instance;

  Ref<Template_Animation_UIPanel> animator;

  void ClosePopUp() override;
  void InitializePopUp() override;
  void Retry();
};

}  // namespace quillet
