/*
 * Loads the splash clip, plays it, runs the chosen ending and reports back. Control passes from
 * StartSplash to PlayClip, then from the player's end signal to EndReached and EndAnimation. A
 * clip that fails to load goes through OnError instead, which skips the ending. Both ways meet in
 * AnimFinished, which calls the callback, hides the node and gives the clip back.
 */
#include "services/splash/OstrelSplashVideoPlay.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/Resources.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Image.h"
#include "services/splash/OstrelSplashMoreGames.h"

namespace quillet {

void OstrelSplashVideoPlay::OnCreated() {
  // The ground's own colour is kept, since SetLight shades from it each time and would otherwise
  // darken an already darkened colour.
  ground_ = rawImage->GetColor();
  videoPlayer->loopPointReached.Add(this, &OstrelSplashVideoPlay::EndReached);
}

void OstrelSplashVideoPlay::StartSplash(OstrelSplashEndAnimationConfig config, std::string path,
                                        Finished callback) {
  AnimConfig = config;
  SetCallback(std::move(callback));
  StartRoutine(PlayClip(std::move(path)));
}

void OstrelSplashVideoPlay::SetCallback(Finished callback) {
  finishCallback = std::move(callback);
  errorOcurred = false;
}

void OstrelSplashVideoPlay::SetClip(std::shared_ptr<VideoClip> clip) {
  videoPlayer->SetClip(std::move(clip));
}

void OstrelSplashVideoPlay::SetClip(const std::string& url, Action OnPrepared,
                                    std::function<void(const std::string&)> OnError) {
  // Listeners of an earlier call are dropped first, or they would run again for this URL. The new
  // ones must be in place before Prepare starts.
  videoPlayer->prepareCompleted.RemoveAll(this);
  videoPlayer->errorReceived.RemoveAll(this);
  videoPlayer->prepareCompleted.Add(this, std::move(OnPrepared));
  videoPlayer->errorReceived.Add(this, [url, OnError](const std::string& error) {
    OnError(fmt::format("Failed retrieving from URL: {} Error: {}", url, error));
  });
  videoPlayer->Prepare(url);
}

Routine OstrelSplashVideoPlay::PlayClip(std::string path) {
  // Kept before the load begins, so that AnimFinished has a path to unload even when loading
  // fails.
  clipPath_ = path;
  const std::shared_ptr<VideoClip> clip = co_await Resources::LoadAsync<VideoClip>(path);
  if (!clip) co_return OnError("could not load from resources path: isDone=True asset=null");
  try {
    SetClip(clip);
  } catch (const std::exception& error) {
    co_return OnError(std::string("could not load from resources path: ") + error.what());
  }
  SetLight(1);
  videoPlayer->Play();
  VideoAndSplashStarted->Fire();
}

void OstrelSplashVideoPlay::EndReached() {
  // Fired before the video's own ending starts, so that the more-games button begins to fade along
  // with it.
  VideoEnded->Fire();
  StartRoutine(EndAnimation());
}

Routine OstrelSplashVideoPlay::EndAnimation() {
  const auto setAlpha = [this](float alpha) { SetVideoPlayerAlpha(alpha); };
  const auto setLight = [this](float light) { SetLight(light); };
  if (AnimConfig.animationType == OstrelSplashEndAnimation::Melding) {
    co_await animateAlphaSetFunc(1, 0, AnimConfig.time, setAlpha);
  } else if (AnimConfig.animationType == OstrelSplashEndAnimation::Fade) {
    // First video and ground go dark together, then the dark picture fades out. With a time of 1
    // each half takes 0.5 seconds.
    co_await animateAlphaSetFunc(1, 0, AnimConfig.time / 2, setLight);
    co_await animateAlphaSetFunc(1, 0, AnimConfig.time / 2, setAlpha);
  }
  co_await AnimFinished({});
}

void OstrelSplashVideoPlay::SetLight(float light) {
  videoPlayer->SetColor(kWhite.Shaded(light));
  rawImage->SetColor(ground_.Shaded(light));
}

// The video lies on its ground, so it goes first, or its square would show through the fade.
void OstrelSplashVideoPlay::SetVideoPlayerAlpha(float alpha) {
  // From alpha 1 to 2/3 the video goes from 1 to 0 while the ground's value falls from 1.5 to 1;
  // from there to 0 the ground fades out alone. At 0.5 the video gets -0.5 and the ground 0.75.
  videoPlayer->SetAlpha(3 * alpha - 2);
  rawImage->SetAlpha(1.5f * alpha);
}

void OstrelSplashVideoPlay::OnError(const std::string& text) {
  errorOcurred = true;
  Trace::LogError_NoReport(
      fmt::format("Ostrel Splash Error Ocurred: {}.\nApp is resuming normally. Probably there will "
                  "be no Splash Screen for this user",
                  text));
  StartRoutine(AnimFinished(text));
}

Routine OstrelSplashVideoPlay::AnimFinished(std::string error) {
  // While a more-games link is still being opened, the end of the splash is held back, and with it
  // the callback that lets the game start.
  const Ref moreGames = node().Get<OstrelSplashMoreGames>();
  while (moreGames && moreGames->inMoreGames()) co_await NextFrame();
  SplashEnded->Fire();
  CallOnce(finishCallback, errorOcurred, error);
  node().SetActive(false);
  // The film is played once a run: its packets and decoder need not stay.
  if (videoPlayer) videoPlayer->SetClip(nullptr);
  Resources::Unload(clipPath_);
}

}  // namespace quillet
