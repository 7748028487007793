#pragma once

#include "platform/engine/Node.h"

namespace quillet {

struct AppMaximizedRC;
class LevelSession;

// What the two answers to a return to the app share. The remote settings choose one of them.
class ReturnPanel : public Component {
 protected:
  static constexpr char KEY[] = "PAUSE_GAMEPLAY";

  static const AppMaximizedRC& Remote();
  static const LevelSession* Session();  // null outside a level
  // A level is being played, with neither a popup nor an ad over it.
  static bool IsLevelInPlay();

  void HideBanner();
  void RestoreBanner();

 private:
  bool bannerShown = false;
};

}  // namespace quillet
