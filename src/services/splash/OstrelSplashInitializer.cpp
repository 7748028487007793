/*
 * Reads the remote settings to decide whether the splash film plays, and has the caller's callback
 * run once it is over or left out. OpenFilmAhead opens the film early; LoadOstrelSplash then plays
 * that same film or lets it go. The more-games button is set up before the video starts, and it
 * ends with the video through the VideoEnded signal.
 */
#include "services/splash/OstrelSplashInitializer.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Scenes.h"
#include "platform/media/VideoClip.h"
#include "services/splash/OstrelSplashMoreGames.h"
#include "services/splash/OstrelSplashVideoPlay.h"

namespace quillet {
namespace {

constexpr auto kFilm = "splash1";

void OfferMoreGames(OstrelSplashMoreGames& button, const OstrelSplashRC& settings) {
  button.SetMoreGames(true, settings.startMoreGamesAnim, settings.playStoreLink,
                      settings.playStoreBackUpLink);
  // The ending settings are copied into the listener, because it runs after this function has
  // returned.
  OstrelSplashVideoPlay::VideoEnded->AddWhileEnabled(
      &button, [&button, end = settings.endSplashAnim] { button.EndAnimation(end); });
}

}  // namespace

void OstrelSplashInitializer::LoadOstrelSplash(Action callback) {
  using enum OstrelSplashModeEnum;
  const OstrelSplashRC& settings = RemoteConfigManager::Splash();
  const Ref video = FindComponent<OstrelSplashVideoPlay>();
  if (!video) {
    // No film will play here, so the one opened ahead is let go before the game goes on.
    VideoClip::ForgetOpenedAhead();
    return callback();
  }
  if (settings.splashMode != Splash && settings.splashMode != SplashNMoreGames) {
    VideoClip::ForgetOpenedAhead();
    video->node().SetActive(false);
    return callback();
  }

  const Ref moreGames = video->node().Get<OstrelSplashMoreGames>();
  if (moreGames && settings.splashMode == SplashNMoreGames) OfferMoreGames(*moreGames, settings);
  video->StartSplash(
      settings.endSplashAnim, kFilm, [callback](bool isError, const std::string& error) {
        if (isError) Trace::LogWarning("Ostrel Splash: skipping Splash, error ocurred: " + error);
        callback();
      });
}

void OstrelSplashInitializer::OpenFilmAhead() { VideoClip::OpenAhead(kFilm); }

}  // namespace quillet
