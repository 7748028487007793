#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace quillet {

// For the screens where the back key leaves the game: the first press shows a toast, and a second
// one soon after quits. An open popup takes the press instead.
class BackToExitRule {
 public:
  bool BackToExit = true;
  std::string BackToExit_Localization_Key = "<BACKTOEXIT>";
  float BackToExit_Time = 3;  // real seconds

 protected:
  // For the screen's OnEnabled.
  void ListenForBackKey(Component& screen);

 private:
  void AndroidBackButtonPressed(Component& screen, bool HayPopup);

  bool BackToExit_firstClick = false;
};

}  // namespace quillet
