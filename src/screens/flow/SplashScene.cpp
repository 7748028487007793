#include "foundation/Corvel/OstrelController.h"
#include "platform/media/VideoPlayer.h"
#include "screens/common/Background.h"
#include "screens/flow/FlowScreens.h"
#include "screens/kit/Kit.h"
#include "services/splash/Canvas_Template.h"
#include "services/splash/OstrelSplashMoreGames.h"
#include "services/splash/OstrelSplashVideoPlay.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {
namespace {

void AddVideo(Node& scene) {
  Node& root = kit::ScreenCanvas(scene, "SplashVideo", Layer::kSplashVideo);
  auto& video = root.Add<OstrelSplashVideoPlay>();
  video.rawImage = kit::Dimmer(root, palette::kInk);
  video.videoPlayer = root.AddChild("Film").Stretch().Add<VideoPlayer>();

  auto& moreGames = root.Add<OstrelSplashMoreGames>();
  moreGames.MoreGamesGO = kit::Button(root, "MoreGames", "<SPLASH_MORE_GAMES>", palette::kSky)
                              .At(kBottom, {0, 180})
                              .OnClick(moreGames, &OstrelSplashMoreGames::ClickMoreGames)
                              .Hidden();
  moreGames.FadeOutGraphics = moreGames.MoreGamesGO->Add<CanvasGroup>();
}

}  // namespace

void BuildSplashScene(Node& scene) {
  Node& loader = scene.AddChild("OstrelController");
  loader.Add<OstrelController>();
  loader.Add<ResolutionChecker>();

  // The backdrop of the consent popup, until the player's own landscape is known.
  const Ref landscape = BuildBackground(scene).Get<BackgroundCanvas>();
  landscape->background->SetSprite(Sprites::Find("backgrounds/forest_dawn"));

  Node& splash = kit::ScreenCanvas(scene, "SplashCanvas", Layer::kSplash);
  BuildBackgroundMirror(splash);
  kit::Fader(splash);
  splash.Add<Canvas_Template>();
  AddVideo(scene);
}

}  // namespace quillet
