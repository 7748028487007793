/*
 * Fades the more-games button in after a delay, takes it away when the video ends, and opens its
 * links on a click. The handles of the two routines carry the state: one lets the ending stop a
 * button still on its way, the other tells the splash that a link is being opened.
 */
#include "services/splash/OstrelSplashMoreGames.h"

#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "services/Analytics/Analytics_Template.h"

namespace quillet {
namespace {

constexpr float kSecondsToLeaveApp = 1;

}  // namespace

void OstrelSplashMoreGames::SetMoreGames(bool active, OstrelSplashStartMoreGamesAnimConfig config,
                                         std::string link, std::string backUp) {
  mainLink = std::move(link);
  backUpLink = std::move(backUp);
  MoreGamesGO->SetActive(false);
  if (active) appearing_ = StartRoutine(Appear(config));
}

Routine OstrelSplashMoreGames::Appear(OstrelSplashStartMoreGamesAnimConfig config) {
  if (config.delay > 0) co_await Seconds(config.delay);
  MoreGamesGO->SetActive(true);
  co_await FadeButton(1, config.time);
}

Routine OstrelSplashMoreGames::FadeButton(float to, float time) {
  // The start is the opposite of the target: 0 to 1 to appear, 1 to 0 to vanish.
  return animateAlphaSetFunc(1 - to, to, time,
                             [this](float alpha) { FadeOutGraphics->SetAlpha(alpha); });
}

void OstrelSplashMoreGames::EndAnimation(OstrelSplashEndAnimationConfig config) {
  using enum OstrelSplashEndAnimation;
  // Without this, a button still waiting out its delay would turn up over the ending.
  appearing_.Stop();
  if (config.animationType == Melding || config.animationType == Fade) {
    StartRoutine(FadeButton(0, config.time / 2));
  } else {
    MoreGamesGO->SetActive(false);
  }
}

void OstrelSplashMoreGames::ClickMoreGames() {
  Analytics_Template::LaunchCustomEvent("MoreGamesClicked");
  if (!inMoreGames()) opening_ = StartRoutine(OpenLink());
}

Routine OstrelSplashMoreGames::OpenLink() {
  // Pauses only ever set this flag, so one from before the click must be cleared first.
  IsAppLeft = false;
  Service<Device>().OpenUrl(getFirstLink());
  co_await Seconds(kSecondsToLeaveApp);
  if (!IsAppLeft) Service<Device>().OpenUrl(getSecondLink());
}

}  // namespace quillet
