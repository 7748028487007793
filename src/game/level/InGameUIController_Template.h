#pragma once

#include "platform/engine/Node.h"

namespace quillet {

class InGameUIController;

// The controls around a level, as far as they concern the quests.
class InGameUIController_Template : public Component {
 public:
  static InGameUIController* i();  // null outside a level

  virtual void ShowQuestPopUp();

  void OnCreated() override;
  void OnEnabled() override;

 protected:
  static bool LevelIsOver();
  virtual void QuestCompleted_Listener() { UpdateQuestLight(); }
  virtual void ActivateQuestLight() = 0;
  virtual void DeactivateQuestLight() = 0;

 private:
  void UpdateQuestLight();
};

}  // namespace quillet
