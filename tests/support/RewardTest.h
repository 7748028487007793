#pragma once

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/engine/Application.h"
#include "support/FlowTest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {

// A level in play, for tests of what the player earns and spends.
class RewardTest : public FlowTest {
 protected:
  void StartWithCoins(int coins, int level = 5) {
    StartAtLevel(level, [coins](Profile& profile) { profile.Currency["Money"] = coins; });
    Wait(2);  // for the first video to load
  }

  static int Owned(const std::string& type) { return CurrencyManager::Owned(type); }
  [[nodiscard]] bool WaitUntilClosed(std::string_view popUp) {
    return WaitUntil([popUp] { return !IsOpen(popUp); });
  }

  // Sits through the video that has just been asked for.
  void WatchVideo() {
    ASSERT_TRUE(WaitUntil(Application::Paused));
    ASSERT_TRUE(WaitUntil([] { return !Application::Paused(); }));
    Frames(5);
  }

  // In portrait and in landscape.
  void Shots(const std::string& name) {
    Shot(name);
    if (!ShotSizes().empty()) return;
    driver->Resize({1280, 720});
    Frames(kFramesToSettle);
    Shot(name + "-wide");
    driver->Resize(Driver::kDefaultSize);
    Frames(kFramesToSettle);
  }
};

}  // namespace quillet
