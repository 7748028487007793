/*
 * Opens the splash film first, then attaches the modules and registers the screens before asking
 * for the first scene.
 */
#include "app/StartGame.h"

#include "app/StartUpHooks.h"
#include "platform/engine/Scenes.h"
#include "screens/Screens.h"
#include "services/splash/OstrelSplashInitializer.h"

namespace quillet {

void StartGame() {
  OstrelSplashInitializer::OpenFilmAhead();
  RunStartUpHooks();
  RegisterScreens();
  Scenes::Load("Splash");
}

}  // namespace quillet
