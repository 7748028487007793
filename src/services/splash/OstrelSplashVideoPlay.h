#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"
#include "services/splash/OstrelSplashAnimation.h"
#include "services/splash/OstrelSplashRC.h"

namespace quillet {

class Image;
class VideoClip;
class VideoPlayer;

// Plays the splash video, fades it away and hides its node. It reports its end whether or not the
// clip could be played.
class OstrelSplashVideoPlay : public OstrelSplashAnimation {
 public:
  using Finished = std::function<void(bool isError, const std::string& error)>;

  static inline PerRun<Signal<>> VideoAndSplashStarted;
  static inline PerRun<Signal<>> VideoEnded;
  static inline PerRun<Signal<>> SplashEnded;

  Ref<VideoPlayer> videoPlayer;
  Ref<Image> rawImage;  // fills the screen around the video, in the colour of its ground

  void StartSplash(OstrelSplashEndAnimationConfig config, std::string path, Finished callback);
  void SetCallback(Finished callback);
  void SetClip(std::shared_ptr<VideoClip> clip);
  void SetClip(const std::string& url, Action OnPrepared,
               std::function<void(const std::string&)> OnError);
  void SetVideoPlayerAlpha(float alpha);

  void OnCreated() override;

 private:
  Routine PlayClip(std::string path);
  void EndReached();
  Routine EndAnimation();
  void SetLight(float light);
  void OnError(const std::string& text);
  Routine AnimFinished(std::string error);

  OstrelSplashEndAnimationConfig AnimConfig;
  Finished finishCallback;
  bool errorOcurred = false;
  Color ground_;
  std::string clipPath_;  // of a clip from the assets
};

}  // namespace quillet
