#include "screens/Screens.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "screens/host/HostLooks.h"

namespace quillet {
namespace {

// In the order of their build indices.
void RegisterScenes() {}

void RegisterTemplates() {}

}  // namespace

void RegisterScreens() {
  RegisterScenes();
  RegisterTemplates();
  Service<HostOverlay>().looks = HostLooks();
}

}  // namespace quillet
