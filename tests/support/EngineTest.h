#pragma once

#include <memory>
#include <optional>

#include "platform/desktop/Clocks.h"
#include "platform/desktop/HostSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "support/HostedTest.h"

namespace quillet {

// A running engine with the desktop's services and the shipped assets, but none of the game. Its
// clock starts at 2030-01-15T12:00:00Z, in universal time, and moves 1/60 s a frame.
class EngineTest : public HostedTest {
 protected:
  EngineTest();

  void Frames(int count = 1) override;
  // A new engine on the same data folder, clock and settings. The old one gets no notice.
  void Restart();

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();

 private:
  void Start(HostSettings settings);

  std::optional<Engine> engine_;
};

}  // namespace quillet
