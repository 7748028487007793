/*
 * Plays through the developer's tools as a user would: the cheats panel, the recording scene with
 * its finger, the frame counter and the text form of build directives. Most of the tests start the
 * game at a level, open a tool by its label with Cheat, and then look at the screens, the player's
 * record or the log. The last ones need no game and call the classes directly.
 */
#include <algorithm>

#include "driver/GameProbe.h"
#include "driver/UiItem.h"
#include "foundation/utils/Extensions.h"
#include "game/level/wheel/SingleLetter.h"
#include "menus/capture/Dedo_VideoPlayer.h"
#include "menus/capture/VideoPlayers.h"
#include "menus/debug/CustomDefines.h"
#include "menus/debug/DebugConsole.h"
#include "menus/debug/Testers.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "support/FlowTest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

class DeveloperToolsTest : public FlowTest {
 protected:
  DeveloperToolsTest() { options.settings.developer = true; }

  void Cheat(std::string_view name) {
    Wait(0.5);
    Tap("Cheats");
    Tap(name);
  }

  // Compares only the start of a line, so a message may end in values that vary, such as a
  // position.
  bool WasLogged(Log::Level level, std::string_view start) const {
    return std::ranges::any_of(Logged(level), [&](auto& line) { return line.starts_with(start); });
  }
};

TEST_F(DeveloperToolsTest, APlayerHasNone) {
  options.settings.developer = false;
  StartAtLevel(3);
  EXPECT_FALSE(CanTap("Cheats"));
}

TEST_F(DeveloperToolsTest, FakesTheHistoryUpToALevelThatExists) {
  StartAtLevel(2);
  Cheat("Fake levels");
  // Types 9876, a number far above the levels there are; the tool must report it instead of
  // filling the history.
  for (const char* key : {"9", "8", "7", "6"}) Tap(key);
  Shot("debug-panel");
  Tap("Fake");
  EXPECT_TRUE(Contains(ReportedErrors(), "DEBUG_PANEL: Nivel no encontrado"));
  Wait(3);
  Cheat("Fake levels");
  // Clear comes first so that digits left from the earlier entry cannot run into the 3.
  for (const char* key : {"Clear", "3", "Fake"}) Tap(key);
  EXPECT_EQ(PlayedLevels(), (std::vector{1, 2, 3}));
  // The third entry of the first row of extras must hold the whole player record, and parse back
  // to the same JSON.
  EXPECT_EQ(Json::Parse(DebugConsoleExtraReport::extractExtras()[0][2]), Player().AsJson());
}

TEST_F(DeveloperToolsTest, TheTestSceneAndTheCheatsNeedNoLevel) {
  StartAtLevel(3);
  Cheat("Test scene");
  Tap("Burst");
  EXPECT_TRUE(WasLogged(Log::Level::kInfo, "Touch Begin at ("));
  Tap("Back to menu");
  ASSERT_TRUE(WaitForScene("Menu"));
  Cheat("Next theme");
  Cheat("Chest");
  // The chest has no screen to wait for by name, so the log line it writes is the sign that it has
  // been tapped through.
  EXPECT_TRUE(TapThrough([this] { return WasLogged(Log::Level::kWarning, "RewardAmount: 0"); }));
  Cheat("Boost streak");
  EXPECT_TRUE(Player().Streak_Boost_ExpireTime());
  Cheat("Daily gift");
  EXPECT_TRUE(WaitForPopUp("DailyGiftPopUp"));
}

TEST_F(DeveloperToolsTest, ThePrizeWheelAndThePictureCheatsOpenTheirScreens) {
  StartAtLevel(3);
  Cheat("Prize wheel");
  ASSERT_TRUE(WaitForPopUp("RoulettePopUp"));
  EXPECT_TRUE(TapThrough([] { return Driver::Playable(); }));

  Cheat("Share picture");
  ASSERT_TRUE(WaitForPopUp("ShareSheet"));
  // Reads back the file handed to the share call, which proves that a real picture was written and
  // not just that the sheet opened.
  const Bitmap shared = Bitmap::Load(Calls("share", "open").at(0)["file"].AsString());
  EXPECT_EQ(shared.width, Screen::Width());
  Tap("Button0");
  EXPECT_TRUE(WaitUntilPlayable());
}

TEST_F(DeveloperToolsTest, ARecordedLevelShowsTheFingerAndEndsWithoutAPopUp) {
  StartAtLevel(3);
  Cheat("Record");
  ASSERT_TRUE(WaitForScene("Recording"));
  Wait(2);
  const Ref finger = FindComponent<Dedo_VideoPlayer>();
  const Vec2 letter = Stage::ScreenPosition(FindComponent<SingleLetter>()->node());
  // The driver counts y from the opposite edge of the screen, so the letter's height is turned
  // over before pressing.
  driver->Press({letter.x, Screen::Height() - letter.y});
  Frames(3);
  EXPECT_LT(Distance(Stage::ScreenPosition(*finger->Dedo), letter), 1);
  driver->Release();
  FindAllWords();
  Wait(3);
  // With nothing pressed the finger goes back to its anchor; the three seconds give it time to get
  // there.
  EXPECT_LT(Distance(finger->Dedo->WorldPosition(), finger->Anchor->WorldPosition()), 0.03f);
  EXPECT_TRUE(WasLogged(Log::Level::kInfo, "VIDEO_PLAYER:"));
  EXPECT_TRUE(Driver::Popups().empty());
}

// Nothing that opens over a recording cuts its trace short.
TEST_F(DeveloperToolsTest, APopUpCutsNoRecordedTraceShort) {
  StartAtLevel(3);
  Cheat("Record");
  ASSERT_TRUE(WaitForScene("Recording"));
  Wait(2);
  // Makes sure the wheel was built from the recording's own letters, as the trace below is meant
  // to test those.
  ASSERT_TRUE(FindComponent<SingleLetter_VideoPlayer>());
  const std::string word = Session().Words()[0].FullWord();
  const std::vector<Vec2> path = GameProbe::WheelPath(word);
  ASSERT_GE(path.size(), 2u);
  std::vector<std::string> traced;
  GEvent_Letter_OnUp::RegisterListener([&traced](const GEvent_Letter_OnUp& trace) {
    traced.push_back(SingleLetter::Spell(*trace.clickedLetters));
  });
  int updates = 0;
  GEvent_Letter_OnUpdate::RegisterListener([&updates] { ++updates; });

  driver->Press(FlipY(path[0]));
  driver->Move(FlipY(path[1]));
  PopUp::ShowPopUp("Default", [](PopUpResponse) {});
  Frames(3);
  ASSERT_TRUE(PopUp_Template::IsAnyPopUpActive());
  // Frames before the popup was up are thrown away, so the count covers only frames with the popup
  // open.
  updates = 0;
  Frames(3);
  EXPECT_EQ(updates, 3);  // the line goes on following the pointer
  // No release event yet: a popup that ended the trace would have put its letters here.
  EXPECT_EQ(traced, std::vector<std::string>{});
  driver->Release();
  Frames();
  // The first two letters were passed over, so the release must spell just those.
  EXPECT_EQ(traced, std::vector{word.substr(0, 2)});
}

using FrameCounterTest = EngineTest;

// The counter hides itself when it wakes; whoever shows it starts its count.
TEST_F(FrameCounterTest, WritesTheFrameRateEverySecond) {
  Node& node = Scenes::Active().AddChild("FPS");
  auto& counter = node.Add<fps>();
  // The label is set before the count starts, since the count writes into it.
  counter.texto = node.AddChild("Text").Add<Text>();
  EXPECT_FALSE(node.ActiveSelf());
  node.SetActive(true);
  counter.StartRoutine(counter.Count());
  Wait(0.9);
  // Nothing is written before a full second has passed; by 1.1 seconds the first value is there,
  // with two decimals.
  EXPECT_EQ(counter.texto->GetText(), "");
  Wait(0.2);
  EXPECT_EQ(counter.texto->GetText(), "60.00");
}

TEST(CustomDefinesTest, FlagsAreComparedWithinOneType) {
  using Group = CustomDefineManagement2::cdmBuildTargetGroup;
  using Flags = CustomDefineManagement2::BuildTargetGroupExtensions;
  // The value 5 joins two flags, Standalone and Android. It contains Android, but Android alone
  // does not contain both, so the order of the arguments matters.
  EXPECT_TRUE(Flags::HasFlag(Group{5}, Group::Android));
  EXPECT_FALSE(Flags::HasFlag(Group::Android, Group{5}));
  // Flags of two different enum types cannot be compared, and this throws instead of answering
  // false.
  EXPECT_THROW(Flags::HasFlag(Group::Android, Log::Level::kInfo), std::invalid_argument);
}

TEST(CustomDefinesTest, ADirectiveNamesEachOfItsTargets) {
  using Group = CustomDefineManagement2::cdmBuildTargetGroup;
  using Flags = CustomDefineManagement2::BuildTargetGroupExtensions;
  const auto text = [](Group targets) {
    return CustomDefineManagement2::Directive{.name = "ADS", .targets = targets}.ToString();
  };
  EXPECT_EQ(text(Group{5}), "ADS : Standalone, Android");
  EXPECT_EQ(text(Group::tvOS), "ADS : tvOS");
  // With no flag set there is no name to print, so the number itself is shown.
  EXPECT_EQ(text(Group{0}), "ADS : 0");
  // An icon name is usually the target's own name, as for WebGL, but iOS has a different one.
  EXPECT_EQ(Flags::ToIconName(Group::iOS), "iPhone");
  EXPECT_EQ(Flags::ToIconName(Group::WebGL), "WebGL");
}

}  // namespace
}  // namespace quillet
