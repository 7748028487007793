/*
 * Plays the settings popup in a running game: volumes, language, outside links and sharing. The
 * cases start at level 3 and act through the game's buttons, then read the result from the sound
 * system, the profile, the session or the device calls that the test support has recorded. Effects
 * that must last are checked after a restart or a kill. The last case leaves the popup out and
 * calls the share component directly.
 */
#include "DovrinLocalization/Localization.h"
#include "menus/links/Linker.h"
#include "menus/settings/SettingsPanelController.h"
#include "menus/share/Share.h"
#include "platform/engine/Application.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/media/AudioSource.h"
#include "platform/services/Files.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Stage.h"
#include "support/FlowTest.h"
#include "ui/SoundFrameWork/SoundSource.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

class SettingsTest : public FlowTest {
 protected:
  // A failed ASSERT in this helper returns from the helper alone, so the calling test runs on
  // without the popup.
  void Open() {
    Tap("Settings");
    ASSERT_TRUE(WaitForPopUp("SettingsPopUp"));
    Wait(0.6);
  }

  void Close() {
    driver->Back();
    ASSERT_TRUE(WaitUntil([] { return !IsOpen("SettingsPopUp"); }));
  }

  // Keeps the order in which the addresses were opened, counting from the start of the record; the
  // link test relies on both.
  std::vector<std::string> OpenedAddresses() const {
    std::vector<std::string> urls;
    for (const Json& call : Calls("device", "open_url")) urls.push_back(call["url"].AsString());
    return urls;
  }
};

TEST_F(SettingsTest, VolumesSnapSwitchAndHoldAfterARestart) {
  StartAtLevel(3, [](Profile& profile) { profile.Settings.SetMasterSoundVolume(0.4f); });
  Open();
  Shot("settings");
  // The saved 0.4 reads as 0 once the popup has opened: a volume between the two ends does not
  // stay.
  EXPECT_EQ(Player().Settings.MasterSoundVolume(), 0);
  // Sound goes from 0 to 1 and music ends at 0, so the two differ after the restart and a mix-up
  // between them would show.
  Tap("Sound");
  Tap("Music");
  EXPECT_EQ(SoundSystem::i()->MasterMusicVolume(), 0);
  Close();
  Restart();
  ReachLevel();
  EXPECT_EQ(SoundSystem::i()->MasterSoundVolume(), 1);
  EXPECT_EQ(SoundSystem::i()->MasterMusicVolume(), 0);
}

TEST_F(SettingsTest, TheSoundSwitchClicksAtTheVolumeItWasPressedAt) {
  StartAtLevel(3);
  Open();
  // Gives nullopt when no source is playing the click. That equals neither 0 nor 1, so a missing
  // click fails the comparison.
  const auto clickGain = [] {
    const SoundSource* click = SoundSystem::i()->SearchSoundSourcePlayingThisAlias("click");
    return click ? std::optional(click->node().Get<AudioSource>()->Volume()) : std::nullopt;
  };
  Tap("Sound");
  EXPECT_EQ(SoundSystem::i()->MasterSoundVolume(), 0);
  // The master volume is already 0 here, yet the click keeps the gain of 1 that held at the press.
  EXPECT_EQ(clickGain(), 1) << "whole as sound is switched off";
  Wait(0.5);
  Tap("Sound");
  EXPECT_EQ(SoundSystem::i()->MasterSoundVolume(), 1);
  // The reverse case: the master is back at 1, but this click began while sound was off, so its
  // gain stays 0.
  EXPECT_EQ(clickGain(), 0) << "not its tail alone as sound is switched on";
}

TEST_F(SettingsTest, AnotherLanguageRestartsTheLevelAndSurvivesAKill) {
  StartAtLevel(3);
  // The main word serves as the sign of the level's language: a level rebuilt in German has to
  // bring a different one.
  const std::string english = Session().MainWord;
  Open();
  Tap("German");
  Close();
  // The choice must be stored by the time the popup has closed, since nothing else happens before
  // the kill.
  Kill();
  Start();
  EXPECT_EQ(ReachLevel(), 3);
  EXPECT_EQ(Localization::SelectedLanguage(), Language::German);
  EXPECT_NE(Session().MainWord, english);
  Open();
  Shot("settings-de");
  driver->Resize({1280, 720});
  Wait(0.5);
  Shot("settings-de-wide");
}

// The card speaks the language picked on it, and stays, undimmed and dimming, over the old board
// until the level in that language stands behind it: the player never sees the old board bare, nor
// the landscape alone.
TEST_F(SettingsTest, AnotherLanguageShowsOnTheCardWhichClosesOntoTheNewLevel) {
  StartAtLevel(3);
  Open();
  Tap("Spanish");
  Frames(1);
  // Compares whole texts, not parts of them.
  const auto shows = [](const std::string& text) { return std::ranges::count(Texts(), text) > 0; };
  EXPECT_TRUE(shows(Localization::Translate("<SETTINGS>", Language::Spanish, {})));
  EXPECT_FALSE(shows(Localization::Translate("<SETTINGS>", Language::English, {})));

  // Tested again on every turn of the loop below; the card's alpha is read only while this
  // controller is still there.
  const Ref<GameController> oldLevel = GameController::i();
  const Ref card = FindComponent<SettingsPanelController>()->node().Get<CanvasGroup>();
  driver->Back();
  for (int frame = 0; !Driver::Playable(); ++frame) {
    // Bounds the wait to ten seconds of frames, so a level that never becomes playable fails the
    // test instead of hanging it.
    ASSERT_LT(frame, 10 * Driver::kFramesPerSecond);
    const bool cardShown = IsOpen("SettingsPopUp");
    if (oldLevel) {
      ASSERT_EQ(card->Alpha(), 1) << "the old board undimmed, at frame " << frame;
    }
    ASSERT_TRUE(cardShown || GameController::NextSceneIsUp()) << "a bare frame, at " << frame;
    Frames(1);
  }
  EXPECT_EQ(Localization::SelectedLanguage(), Language::Spanish);
  EXPECT_TRUE(shows(Localization::Translate("<LEVEL>", Language::Spanish, {}) + " 3"));
}

TEST_F(SettingsTest, GoingBackToTheSameLanguageKeepsTheLevel) {
  SetRemote("MUSIC", R"({"disableMusic":true})");
  StartAtLevel(3);
  const auto session = Flow().CurrentSession;
  Open();
  EXPECT_FALSE(CanTap("Music"));
  Tap("Spanish");
  Wait(0.3);
  Tap("English");
  Close();
  // The same session as before the two taps means that the level was not rebuilt.
  EXPECT_EQ(Flow().CurrentSession, session);
}

TEST_F(SettingsTest, ALinkFallsBackToTheBrowserUnlessTheAppWasLeft) {
  resourceFolder.Write(
      "settings/LinkerSettings.json",
      R"({"AndroidInAppPreURL": "store:", "AndroidInAppBundleId": "q", "AndroidBrowserURL": "https://shop.test", "FBBrowserURL": "https://a.example.com/b"})");
  StartAtLevel(3);
  // One pause and resume stands for the player going to another app and coming back.
  const auto leaveAndReturn = [this] {
    driver->SetPaused(true);
    driver->SetPaused(false);
  };
  Open();
  EXPECT_FALSE(CanTap("SocialPage"));
  // Leaving before the tap must not count: the browser address still follows below.
  leaveAndReturn();
  Tap("StorePage");
  Linker::i()->OPEN_MARKET_LINK();
  Wait(1.5);
  // The app address is the prefix joined to the bundle id, "store:" and "q". The second request,
  // made while the first was pending, adds no address of its own.
  EXPECT_EQ(OpenedAddresses(), (std::vector<std::string>{"store:q", "https://shop.test"}));
  Tap("StorePage");
  leaveAndReturn();
  Wait(1.5);
  // The app was left after this tap, so the store address stays the last one and no browser
  // address follows it.
  EXPECT_EQ(OpenedAddresses().back(), "store:q");
}

TEST_F(SettingsTest, EveryFocusListenerKnowsOfTheShare) {
  StartAtLevel(3);
  Open();
  Tap("Share");
  ASSERT_TRUE(WaitForPopUp("ShareSheet"));
  Wait(0.5);
  Shot("share");
  bool known = false;
  // Added after the listeners the game already has, and copies the flag at the moment it is
  // called, when sharing must still be marked.
  Application::OnFocus().Add([&known] { known = Share::Sharing; });
  Tap("Button0");
  Frames(2);
  // The listener refers to a local variable, so it has to go before the test returns.
  Application::OnFocus().Clear();
  EXPECT_TRUE(known);
  EXPECT_FALSE(Share::Sharing);
  // The shipped store page is only an example, so the text leaves it out.
  const std::string text = Calls("share", "copy").at(0)["text"].AsString();
  EXPECT_TRUE(Strings::Contains(text, "Give it a try!")) << text;
  EXPECT_FALSE(Strings::Contains(text, "example")) << text;
}

TEST_F(SettingsTest, ASharedPictureIsUprightAndClippedToTheScreen) {
  StartAtLevel(3);
  Wait(3);
  Shot("shared-screen");
  const Bitmap screen = Service<Renderer>().Capture(Stage::Picture());
  // Asks for 400 across from x 300, but only 240 remain before the right edge at 540. The expected
  // crop is the top 180 rows, so the 900 counts up from the bottom of the screen.
  FindComponent<Share>()->ShareScreenshot({}, {}, "", "", "", 400, -1, 300, 900);
  Frames(2);
  const std::string file = Calls("share", "open").at(0)["file"].AsString();
  const Bitmap shared = Bitmap::Load(file);
  EXPECT_EQ(shared.width, 240);
  EXPECT_TRUE(shared.pixels == screen.Cropped(300, 0, 240, 180).pixels);

  // Eight bits a channel, colour type 2: RGB with no alpha.
  const std::string png = Service<Files>().Read(file);
  // In a PNG the bit depth and colour type are bytes 24 and 25, after the signature (8), the
  // chunk's length and type (8) and the width and height (8).
  ASSERT_GT(png.size(), 26);
  EXPECT_EQ(png.substr(24, 2), std::string("\x08\x02", 2));
}

}  // namespace
}  // namespace quillet
