#pragma once

#include "foundation/utils/Singleton.h"
#include "platform/engine/Node.h"

namespace quillet {

class InGameUIController;

// The controls around a level, as far as they concern the quests.
class InGameUIController_Template : public SingletonNonPersistant<InGameUIController_Template> {
 public:
  static InGameUIController* i();  // null outside a level

  virtual void ShowQuestPopUp();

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
