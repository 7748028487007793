/*
 * Connects the engine to the code that builds the screens. RegisterScreens hands over builder
 * functions, scenes by their GameFlow constants and pop-ups by name, and then installs the looks
 * of the host overlay and the house ads.
 */
#include "screens/Screens.h"

#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "screens/common/CommonTemplates.h"
#include "screens/consent/ConsentScreens.h"
#include "screens/flow/FlowScreens.h"
#include "screens/host/HostLooks.h"
#include "screens/host/HouseAdLooks.h"
#include "screens/level/HiddenWords.h"
#include "screens/level/LevelScene.h"
#include "screens/map/MapScene.h"
#include "screens/menus/DeveloperTools.h"
#include "screens/menus/SettingsPopUp.h"
#include "screens/progress/ProgressScreens.h"
#include "screens/rewards/RewardScreens.h"

namespace quillet {
namespace {

// In the order of their build indices.
void RegisterScenes() {
  Scenes::Register(GameFlow::kSplashScene, BuildSplashScene);
  Scenes::Register(GameFlow::kLoadingScene, BuildLoadingScene);
  Scenes::Register(GameFlow::kMenuScene, BuildMenuScene);
  // The lambda leaves a plain function of the scene node, whatever else BuildLevelScene may accept
  // or return.
  Scenes::Register(GameFlow::kGameScene, [](Node& scene) { BuildLevelScene(scene); });
  Scenes::Register(GameFlow::kLevelsMenuScene, BuildPagedMapScene);
  RegisterDeveloperScenes();
}

void RegisterTemplates() {
  RegisterCommonTemplates();
  // The string is the key a template is registered under, and it need not match the builder's
  // name, as with HiddenWordsPopUp.
  Resources::RegisterTemplate("SettingsPopUp", BuildSettingsPopUp);
  Resources::RegisterTemplate("HiddenWordsPopUp", BuildHiddenWordsList);
  Resources::RegisterTemplate("PopUpWin", BuildWinPopUp);
  Resources::RegisterTemplate("CMPPopUp", BuildConsentPopUp);
  RegisterRewardPopUps();
  RegisterProgressPopUps();
}

}  // namespace

void RegisterScreens() {
  RegisterScenes();
  RegisterTemplates();
  // Unlike the builders above, which are only passed on, both looks are made right here and
  // replace the earlier value whole.
  Service<HostOverlay>().looks = HostLooks();
  HouseAds::looks = HouseAdLooks();
}

}  // namespace quillet
