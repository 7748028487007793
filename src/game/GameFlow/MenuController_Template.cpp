/*
 * Reports to the game flow that the menu has loaded, and decides where the play button leads:
 * straight into a level, or to the levels menu.
 */
#include "game/GameFlow/MenuController_Template.h"

#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/MenuController.h"
#include "services/consent/Cookies.h"

namespace quillet {

// The cast is unchecked, so whatever registers as the instance has to be a MenuController.
MenuController* MenuController_Template::i() { return static_cast<MenuController*>(instance()); }

void MenuController_Template::OnCreated() {
  ClaimIfEmpty();
  if (GameFlow* flow = GameFlow::i()) flow->MenuLoaded();
}

void MenuController_Template::PlayButtonClicked(int LevelIndex) {
  CloseCookieNotice();
  GameFlow* flow = GameFlow::i();
  if (!flow) {
    Trace::LogError("No se encontró una instancia de GameFlow\nEmpieza el juego desde el Splash!");
  } else if (!GameFlow::GB_UseLevelsMenu()) {
    // The chosen level counts only while the level selector is on; otherwise the next level is
    // played.
    flow->GoToGame_Internal(GameFlow::GB_UseLevelSelector() ? LevelIndex : GameFlow::kNextLevel);
  } else if (GameFlow::GB_PlayButtonTakesToGame()) {
    flow->GoToGame(GameFlow::kNextLevel);
  } else {
    flow->ChangeScene(flow->levelsMenuSceneName(), GameFlow::MenuToMenuLevels_LoadingScreen());
  }
}

void MenuController_Template::CloseCookieNotice() {
  if (Cookies* cookies = Cookies::i()) cookies->CloseCookies();
}

}  // namespace quillet
