#pragma once

#include "game/GameFlow/GameFlow_Template.h"

namespace quillet {

// This game's flow: its scenes, and what its old profiles need to be brought up to date.
class GameFlow : public GameFlow_Template {
 public:
  static constexpr const char* GameBehaviour_ResLocation = GameBehaviour::kResourceName;
  static constexpr char kSplashScene[] = "Splash";
  static constexpr char kMenuScene[] = "Menu";
  static constexpr char kLoadingScene[] = "LoadingScene";
  static constexpr char kLevelsMenuScene[] = "LevelsMenu";
  static constexpr char kGameScene[] = "Game";

  std::string splashSceneName() const override { return kSplashScene; }
  std::string menuSceneName() const override { return kMenuScene; }
  std::string loadingSceneName() const override { return kLoadingScene; }
  std::string levelsMenuSceneName() const override { return kLevelsMenuScene; }
  std::string gameSceneName() const override { return kGameScene; }

  // Goes to the profile's next level, whichever is asked for.
  void GoToGame(int level_id) override;

 protected:
  std::string GameBehaviour_ResourcesLocation() const override { return GameBehaviour_ResLocation; }
  void AdaptGame(int version) override;
};

}  // namespace quillet
