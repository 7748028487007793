#include "foundation/Corvel/OstrelController.h"
#include "foundation/persistence/Profile.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/Image.h"
#include "screens/common/Background.h"
#include "screens/flow/FlowScreens.h"
#include "screens/kit/Kit.h"
#include "services/splash/Canvas_Template.h"
#include "services/splash/OstrelSplashMoreGames.h"
#include "services/splash/OstrelSplashVideoPlay.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"
#include "ui/PopUps/PopUp.h"
#include "ui/toolkit/ResolutionChecker.h"
#include "ui/toolkit/ScreenStill.h"

namespace quillet {
namespace {

// A returning player's landscape is known as soon as the profile is, while the splash still covers
// the screen: it comes in there, unseen. Left to the first level, it came in over the bare
// landscape after the splash, and then through the board as the board came in.
class LandscapeUnderTheSplash : public Component {
 public:
  Ref<BackgroundCanvas> landscape;

  void Update() override {
    if (BackgroundCanvasManager::isInstanceNull()) return;
    const Profile* profile = Profile::instance();
    if (!profile) return;
    // A new player's landscape waits for the first level, as the canvas itself does.
    if (landscape && !profile->NewProfile) landscape->ChangeBG();
    SetEnabled(false);
  }
};

PerRun<Ref<Node>> heldPicture;

// The film's last picture stays over the film as it fades, and until the level takes the screen:
// faded to the landscape, the splash left it bare for half a second while the level loaded. A popup
// that comes first, such as the consent's, stands on the landscape instead.
class LastPictureOfTheFilm : public Component {
 public:
  Ref<ScreenStill> still;
  Ref<Node> moreGames;

  void OnEnabled() override {
    OstrelSplashVideoPlay::VideoEnded->AddWhileEnabled(this, [this] { Hold(); });
  }
  void Update() override {
    if (still->node().ActiveSelf() && PopUp::IsAnyPopUpActive()) still->node().SetActive(false);
  }

 private:
  void Hold() {
    if (PopUp::IsAnyPopUpActive()) return;
    // Without the button for more games, which leaves with the film.
    const bool offered = moreGames->ActiveSelf();
    if (offered) moreGames->SetActive(false);
    const bool taken = still->Take();
    if (offered) moreGames->SetActive(true);
    still->node().SetActive(taken);
  }
};

void AddHeldPicture(Node& scene, Node& moreGames) {
  Node& root = kit::ScreenCanvas(scene, "SplashHold", Layer::kSplashHold);
  Node& picture = root.AddChild("Still").Stretch().SetActive(false);
  picture.Add<Image>();
  auto& hold = root.Add<LastPictureOfTheFilm>();
  hold.still = picture.Add<ScreenStill>();
  hold.moreGames = moreGames;
  heldPicture = picture;
}

Node& AddVideo(Node& scene) {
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
  return *moreGames.MoreGamesGO;
}

}  // namespace

void BuildSplashScene(Node& scene) {
  Node& loader = scene.AddChild("OstrelController");
  loader.Add<OstrelController>();
  loader.Add<ResolutionChecker>();

  // The backdrop of the consent popup, until the player's own landscape is known.
  const Ref landscape = BuildBackground(scene).Get<BackgroundCanvas>();
  landscape->background->SetSprite(Sprites::Find("backgrounds/forest_dawn"));
  loader.Add<LandscapeUnderTheSplash>().landscape = landscape;

  Node& splash = kit::ScreenCanvas(scene, "SplashCanvas", Layer::kSplash);
  BuildBackgroundMirror(splash);
  kit::Fader(splash);
  splash.Add<Canvas_Template>();
  AddHeldPicture(scene, AddVideo(scene));
}

bool SplashPictureHeld() { return *heldPicture && (*heldPicture)->ActiveInHierarchy(); }

}  // namespace quillet
