#pragma once

#include "platform/engine/Node.h"

namespace quillet {

class BackgroundCanvas;
struct GEvent_ChestPopUp_Closed;

// The buttons of the cheat panel. Outside a level they do without its fades.
class CheatManager : public Component {
 public:
  Ref<Node> bg;
  Ref<BackgroundCanvas> bgCanvas;
  Ref<Node> cheatCanvasGO;

  void ActiveCheat(bool active) { bg->SetActive(active); }
  void SetNextBG();
  void SetStreakBooster();
  void ShowNotifications();  // the prize wheel, as a clicked notification opens it
  void ShowExampleChest();
  void OpenDailyGiftPopUp();
  void _Debug_Cheat_DailyGift() {}
  void Reset_DailyGift() {}

  void OnEnabled() override { cheatCanvasGO->SetActive(false); }

 private:
  void OnChestClosed(const GEvent_ChestPopUp_Closed& chest);
};

}  // namespace quillet
