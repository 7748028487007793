/*
 * Maps three template names to functions that each build a node tree in code under the given
 * parent and return its root.
 */
#include "screens/common/CommonTemplates.h"

#include "platform/engine/Resources.h"
#include "screens/common/FlyingCoins.h"
#include "screens/common/PopUpPool.h"

namespace quillet {

void RegisterCommonTemplates() {
  Resources::RegisterTemplate("PopUpPrefabs/PopUpPool", BuildPopUpPool);
  Resources::RegisterTemplate("PopUpPrefabs/PopUpObject", BuildStandardPopUp);
  Resources::RegisterTemplate("ParticlesSystem", BuildFlyingCoins);
}

}  // namespace quillet
