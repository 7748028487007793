/*
 * Checks the toolkit inside a running game, where popups, themes, screen orientation and sound
 * meet the level and the player's profile. Each test starts a level and then acts through the
 * driver by tapping, pressing back or resizing the window. What has to be in place before the game
 * runs goes in through `prepare` or the function that adjusts the profile.
 */
#include "platform/engine/Resources.h"
#include "platform/engine/Service.h"
#include "platform/media/AudioClip.h"
#include "platform/services/SoundDevice.h"
#include "support/FlowTest.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/BackgroundCanvas/BackgroundCanvasSettings.h"
#include "ui/PopUps/FreshCardGuard.h"
#include "ui/PopUps/PopUp.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;

// Notes each file that is played, with its gain.
struct Microphone : SoundDevice {
  Voice Play(const std::string& file, Tuning tuning) override {
    heard.emplace_back(file, tuning.gain);
    // Voices count from 1, so every play gets a number of its own.
    return std::ssize(heard);
  }
  void Tune(Voice, Tuning) override {}
  void Stop(Voice) override {}

  std::vector<std::pair<std::string, float>> heard;
};

using ToolkitInGameTest = FlowTest;

TEST_F(ToolkitInGameTest, OneBackPressClosesEveryPopUpThatAllowsIt) {
  StartAtLevel(4);
  std::vector<PopUpResponse> answers;
  const auto note = [&](PopUpResponse answer) { answers.push_back(answer); };
  PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
  Wait(1);
  PopUp::ShowPopUp("Rate", note);
  PopUp::ShowPopUp("Default", note);
  Wait(1);
  EXPECT_THAT(Driver::Popups(), ElementsAre("QuestPopUp", "Rate", "Default"));

  // One press closes the quest popup and "Default" but leaves "Rate", which lies between them.
  // "Default" closes without an answer: the one recorded below is the No to "Rate".
  driver->Back();
  Wait(1);
  EXPECT_THAT(Driver::Popups(), ElementsAre("Rate"));
  Tap("No");
  EXPECT_THAT(answers, ElementsAre(PopUpResponse::No));
  EXPECT_TRUE(WaitUntilPlayable());
}

// A card may open under a finger that was on its way to what stood there before: for a moment it
// takes no tap, and lets none through either. Standard popups and full-screen ones alike.
TEST_F(ToolkitInGameTest, ACardTurnsTapsAwayForAMomentAfterItOpens) {
  StartAtLevel(4);
  std::vector<PopUpResponse> answers;
  const auto ask = [&] {
    PopUp::ShowPopUp("Rate", [&](PopUpResponse answer) { answers.push_back(answer); });
  };
  ask();
  Wait(1);
  // The place is kept so that a tap can be sent there later, when the button takes none.
  const Vec2 no = Driver::FindButton("No")->rect.Centre();
  Tap("No");
  Wait(1);
  ask();
  Frames(1);
  EXPECT_FALSE(CanTap("No"));
  driver->Tap(no);
  // Still the one answer from the first popup: the tap on the fresh card was turned away. The same
  // tap after the guard's time brings the second.
  EXPECT_EQ(answers.size(), 1u);
  Wait(FreshCardGuard::kSeconds);
  driver->Tap(no);
  EXPECT_EQ(answers.size(), 2u);

  Wait(1);
  PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
  Frames(1);
  EXPECT_FALSE(CanTap("Close"));
  Wait(1);
  EXPECT_TRUE(CanTap("Close"));
}

TEST_F(ToolkitInGameTest, TheThemeFollowsTheRankAndTheOrientationTheWindow) {
  // Rank 2 goes with the second theme, at index 1.
  StartAtLevel(4, [](Profile& profile) { profile.SetCurrentRank(2); });
  const auto themes = Resources::Load<BackgroundCanvasSettings>("BackgroundCanvasSettings");
  EXPECT_TRUE(WaitUntil(
      [&] { return *BackgroundCanvas::CurrentBackground == themes->backgrounds[1].Background; }));

  EXPECT_EQ(*ResolutionChecker::ScreenOrientation, Orientation::Portrait);
  driver->Resize({1080, 540});
  Frames(2);
  EXPECT_EQ(*ResolutionChecker::ScreenOrientation, Orientation::Landscape);
}

TEST_F(ToolkitInGameTest, ClipsPlayAtThePlayersVolumesAndTheMusicRepeats) {
  const auto microphone = std::make_shared<Microphone>();
  // The device has to be there before the level starts, since the music is already playing by the
  // time StartAtLevel returns.
  prepare = [&] { ProvideService<SoundDevice>(microphone); };
  // The first number is the volume of sounds and the second that of music, as the gains below
  // show.
  StartAtLevel(4, [](Profile& profile) { profile.Settings = {Language::English, 0.5f, 0.25f}; });
  const auto music = Pair(EndsWith("/music.ogg"), 0.25f);
  // Taking the record and leaving it empty lets the next check see just what has played since.
  EXPECT_THAT(std::exchange(microphone->heard, {}), Contains(music));

  PopUp::ShowPopUp("Default", [](PopUpResponse) {});
  Wait(1);
  Tap("Ok");
  EXPECT_THAT(
      std::exchange(microphone->heard, {}),
      ElementsAre(Pair(EndsWith("/PopUp_open.ogg"), 0.5f), Pair(EndsWith("/click.ogg"), 0.5f),
                  Pair(EndsWith("/PopUp_close.ogg"), 0.5f)));

  // The music began before this wait, so one full length of it takes in exactly one new start.
  Wait(Resources::Load<AudioClip>("music")->Length());
  EXPECT_THAT(microphone->heard, Contains(music).Times(1));
}

}  // namespace
}  // namespace quillet
