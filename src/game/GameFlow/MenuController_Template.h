#pragma once

#include "foundation/utils/Singleton.h"
#include "game/GameFlow/BackToExitRule.h"

namespace quillet {

class LevelSession;
class MenuController;
class Profile;

// What any main menu does: it tells the game flow that it has loaded, and leads into the game.
class MenuController_Template : public SingletonNonPersistant<MenuController_Template>,
                                public BackToExitRule {
 public:
  static MenuController* i();  // null outside the menu

  virtual void ShowSessionResultsUI(const LevelSession& /*results*/, const Profile& /*profile*/) {}
  virtual void PlayButtonClicked(int LevelIndex);

  void OnCreated() override;
  void OnEnabled() override { ListenForBackKey(*this); }

 protected:
  static void CloseCookieNotice();
};

}  // namespace quillet
