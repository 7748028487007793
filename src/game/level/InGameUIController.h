#pragma once

#include "game/level/InGameUIController_Template.h"
#include "platform/engine/Color.h"

namespace quillet {

class Animator;
class UIButtonNotification;
struct GEvent_Data_ChestGiven;
struct GEvent_Data_OnHiddenAdded;

// The buttons around the board. Each opens its popup unless another is open, and the quest and
// hidden-word buttons light up when they hold something to collect.
class InGameUIController : public InGameUIController_Template {
 public:
  Ref<Animator> chestPanel;
  Ref<UIButtonNotification> questNotifiation;    // optional
  Ref<UIButtonNotification> hiddenNotification;  // optional
  Color defaultColor, notificationColor;
  Color outlineDefaultColor, outlineNotificationColor;
  Color iconDefaultColor, iconNotificationColor;

  static void OpenShop();
  void OpenMarket() { OpenShop(); }
  void ShowSettings();
  void OpenHidden();
  void ShowChestNotification();

  void OnEnabled() override;

 protected:
  void ActivateQuestLight() override { SetLight(questNotifiation, true); }
  void DeactivateQuestLight() override { SetLight(questNotifiation, false); }

 private:
  void OnChestGiven(const GEvent_Data_ChestGiven& chest);
  void OnHiddenAdded(const GEvent_Data_OnHiddenAdded& added);
  void SetLight(UIButtonNotification* button, bool lit) const;
};

}  // namespace quillet
