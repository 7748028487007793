#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace quillet {

// For the screens where the back key leaves the game: the first press shows a toast, and a second
// one soon after quits. An open popup takes the press instead.
class BackToExitRule {
 public:
  virtual ~BackToExitRule() = default;

  bool BackToExit = true;
  std::string BackToExit_Localization_Key = "<BACKTOEXIT>";
  float BackToExit_Time = 3;  // real seconds

 protected:
  // For the screen's OnEnabled.
  void ListenForBackKey(Component& screen);
  // Ends a mode of the screen that the back key leaves first, as it closes a popup first; answers
  // whether there was one.
  virtual bool LeaveModeOnBackKey() { return false; }

 private:
  void AndroidBackButtonPressed(Component& screen, bool HayPopup);

  bool BackToExit_firstClick = false;
};

}  // namespace quillet
