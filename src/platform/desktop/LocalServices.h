#pragma once

#include <memory>
#include <string>

#include "platform/desktop/HostSettings.h"
#include "platform/engine/DateTime.h"

namespace quillet {

// How the window and the driver differ, as far as the services go.
struct LocalSetUp {
  std::string dataFolder;
  HostSettings settings;
  std::shared_ptr<Clock> clock;
  // False for the driver and for tests: no address is opened, no notification is posted, no sound
  // is played, and no time is spent waiting for the disk.
  bool reachesOutside = false;
};

// Provides the running Engine with the desktop's form of every service but the Renderer.
void ProvideLocalServices(const LocalSetUp& setUp);

}  // namespace quillet
