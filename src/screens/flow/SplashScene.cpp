#include "foundation/Corvel/OstrelController.h"
#include "platform/media/VideoPlayer.h"
#include "screens/common/Background.h"
#include "screens/flow/FlowScreens.h"
#include "screens/kit/Kit.h"
#include "services/splash/Canvas_Template.h"
#include "services/splash/OstrelSplashMoreGames.h"
#include "services/splash/OstrelSplashVideoPlay.h"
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
  BuildBackground(scene);

  // For the consent popup: a new player's own landscape comes only with the first level.
  Node& backdrop = kit::ScreenCanvas(scene, "Backdrop", Layer::kBackground - 1);
  kit::Picture(backdrop, "backgrounds/forest_dawn").Stretch()->SetFit(Image::Fit::kCover);

  Node& splash = kit::ScreenCanvas(scene, "SplashCanvas", Layer::kSplash);
  BuildBackgroundMirror(splash);
  kit::Fader(splash);
  splash.Add<Canvas_Template>();
  AddVideo(scene);
}

}  // namespace quillet
