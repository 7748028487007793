#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "services/splash/OstrelSplashAnimation.h"
#include "services/splash/OstrelSplashRC.h"

namespace quillet {

class CanvasGroup;

// The button over the splash video that leads to the studio's other games.
class OstrelSplashMoreGames : public OstrelSplashAnimation {
 public:
  Ref<Node> MoreGamesGO;
  Ref<CanvasGroup> FadeOutGraphics;

  void SetMoreGames(bool active, OstrelSplashStartMoreGamesAnimConfig config, std::string link,
                    std::string backUp);
  // Opens the first link, and the second too unless the app is left within a second.
  void ClickMoreGames();
  void EndAnimation(OstrelSplashEndAnimationConfig config);

  const std::string& getFirstLink() const { return mainLink; }
  const std::string& getSecondLink() const { return backUpLink; }
  bool inMoreGames() const { return static_cast<bool>(opening_); }

  void OnPause(bool paused) override { IsAppLeft |= paused; }

 private:
  Routine Appear(OstrelSplashStartMoreGamesAnimConfig config);
  Routine FadeButton(float to, float time);
  Routine OpenLink();

  std::string mainLink = OstrelSplashRC().playStoreLink;
  std::string backUpLink = OstrelSplashRC().playStoreBackUpLink;
  RoutineHandle appearing_;
  RoutineHandle opening_;
  bool IsAppLeft = false;
};

}  // namespace quillet
