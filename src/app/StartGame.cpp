#include "app/StartGame.h"

#include "app/StartUpHooks.h"
#include "platform/engine/Scenes.h"
#include "screens/Screens.h"

namespace quillet {

void StartGame() {
  RunStartUpHooks();
  RegisterScreens();
  Scenes::Load("Splash");
}

}  // namespace quillet
