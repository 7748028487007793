/*
 * Defines the remote settings of the splash, under one key, together with their defaults. The mode
 * decides whether the film plays and whether the button comes with it; the nested records time the
 * ending and the button.
 */
#pragma once

#include <string>

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

enum class OstrelSplashModeEnum { none, Splash, SplashNMoreGames };
enum class OstrelSplashEndAnimation { none, Melding, Fade };

struct OstrelSplashEndAnimationConfig {
  OstrelSplashEndAnimation animationType = OstrelSplashEndAnimation::Fade;
  // Seconds. Fade spends half on darkening and half on fading out, Melding all of it on fading
  // out.
  float time = 1;
  QUILLET_RECORD(OstrelSplashEndAnimationConfig, (), animationType, time);
};

struct OstrelSplashStartMoreGamesAnimConfig {
  float delay = 1;
  float time = 1;
  QUILLET_RECORD(OstrelSplashStartMoreGamesAnimConfig, (), delay, time);
};

// The splash video and its more-games button.
struct OstrelSplashRC : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "SPLASH";
  std::string_view key() const override { return RC_KEY; }

  OstrelSplashModeEnum splashMode = OstrelSplashModeEnum::none;
  OstrelSplashEndAnimationConfig endSplashAnim;
  // The button starts to show 4 seconds after it is set up and is whole at 4.25, in place of the
  // record's own 1 and 1.
  OstrelSplashStartMoreGamesAnimConfig startMoreGamesAnim{.delay = 4, .time = 0.25f};
  std::string playStoreLink = "https://store.example.com/developer/quillet";
  std::string playStoreBackUpLink = "market://search?q=pub:example";
  QUILLET_RECORD(OstrelSplashRC, (), splashMode, endSplashAnim, startMoreGamesAnim, playStoreLink,
                 playStoreBackUpLink);
};

}  // namespace quillet
