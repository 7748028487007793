#pragma once

#include "platform/engine/Node.h"

namespace quillet {

class Text;

// The menu's way to the daily gift. It shows that one is ready, or counts down to the next.
class DailyGiftUI : public Component {
 public:
  bool Auto_CheckWithTime_System = true;  // refreshes once a second
  Ref<Node> GiftReadyText;
  Ref<Node> GiftReadyButton;
  Ref<Node> GiftNotReadyText;
  Ref<Text> TimerText;
  Ref<Node> CheatButton;  // optional, and never shown
  bool OpenPopUp = true;

  void GetGift();
  void OnEnabled() override;

 private:
  void Refresh();
};

}  // namespace quillet
