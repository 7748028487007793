/*
 * Steers the running game with the driver's text commands and checks both the JSON answers and
 * what the commands did. The fixture starts the game and covers it with a sheet, whose buttons
 * write their names to `clicked`. Tests can so tell which button a tap reached, whatever the game
 * shows below.
 */
#include "driver/Commands.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace quillet {
namespace {

// A sheet of the test's own covers the game.
class DriverTest : public GameTest {
 protected:
  DriverTest() {
    Start();
    sheet = Scenes::Persistent().AddChild("Sheet");
    // The highest sorting order puts the sheet above the game's canvases, and the HitArea takes
    // the taps that fall between its buttons.
    sheet->Add<Canvas>(INT32_MAX, Canvas::Space::kOverlay);
    sheet->Add<HitArea>();
  }

  Node& AddButton(const std::string& name, Vec2 offset) {
    Node& button = sheet->AddChild(name).At(kTopLeft, offset).Sized({200, 100});
    button.Add<Image>().SetHitTarget(true);
    // The name is captured by value, because the click comes after the parameter's reference may
    // have ended.
    button.Add<Button>().onClick.Add([this, name] { clicked.push_back(name); });
    return button;
  }
  Json Run(std::string_view line) { return RunCommand(*driver, line); }

  Ref<Node> sheet;
  std::vector<std::string> clicked;
};

TEST_F(DriverTest, ListsAndTapsOnlyWhatAPlayerCouldReach) {
  // Covered lies under Play, which is added later at the same place. Outside is centred left of
  // the window's edge, and Off is not interactable, so Play alone is tappable.
  AddButton("Covered", {300, -200});
  AddButton("Play", {300, -200}).AddChild("Label").Stretch().Add<Text>().SetText("<b>Go</b>");
  AddButton("Outside", {-300, 0});
  AddButton("Off", {300, -600}).Get<Button>()->interactable = false;
  Frames();

  std::vector<std::string> buttons;
  const Json ui = Run("ui");
  for (const Json& item : ui["items"].Items()) {
    if (item["tappable"].AsBool()) buttons.push_back(item.Dump());
  }
  // The offset is the button's centre and the window shows half size: (300, -200) becomes (150,
  // 100) with y downwards, and 200 by 100 becomes 100 by 50, so the corner is at (100, 75).
  EXPECT_THAT(buttons, testing::ElementsAre(R"({"name":"Play","path":"Sheet/Play","text":"Go",)"
                                            R"("rect":[100,75,100,50],"tappable":true})"));
  // Four clicks come of this: two taps by name or path, one at (110, 80), and the press that is
  // moved and released within the button. The tap at x = 90 misses the left edge at 100, and
  // Covered cannot be reached.
  for (const char* line : {"tap Play", "tap Sheet/Play", "tap 110 80", "tap 90 80", "tap Covered",
                           "press 110 80 1", "release", "move 120 90 1", "release 1"}) {
    Run(line);
  }
  EXPECT_EQ(clicked, std::vector<std::string>(4, "Play"));
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndDoesNothing) {
  const DateTime before = DateTime::UtcNow();
  for (const char* line : {"",
                           "dance",
                           "\xff",
                           "wait",
                           "wait -1",
                           "wait nan",
                           "wait 1 2",
                           "tap",
                           "tap Nothing",
                           "press 1",
                           "press 1 2 99",
                           "focus maybe",
                           "resize 0 5",
                           "resize 1e9 5",
                           "clock soon",
                           "set nothing 1",
                           "set developer yes",
                           "notification 99",
                           "shot /no/such/folder.png",
                           "trace QQQ",
                           "quit now"}) {
    // Writing the answer out and parsing it again shows that it is valid JSON even for the byte
    // \xff. The default of true makes an answer without "ok" fail.
    const Json answer = Json::Parse(Run(line).Dump());
    EXPECT_FALSE(answer["ok"].AsBool(true)) << line;
    EXPECT_NE(answer["error"].AsString(), "") << line;
  }
  EXPECT_EQ(DateTime::UtcNow(), before);
  EXPECT_FALSE(driver->Closed());
}

TEST_F(DriverTest, TheClockAndTheSettingsCarryOverARestart) {
  for (const char* line : {"pause on", "wait 60", "clock -86400", "set device.country es"}) {
    EXPECT_TRUE(Run(line)["ok"].AsBool()) << line;
  }
  Restart();
  // From noon on the 15th, the wait adds a minute and the clock command takes a day off.
  EXPECT_EQ(DateTime::UtcNow().Format("dd HH:mm:ss"), "14 12:01:00");
  EXPECT_EQ(Settings().country, "ES");
}

TEST_F(DriverTest, APictureHasTheWindowsSizeAndContents) {
  AddButton("Red", {100, -50}).Get<Image>()->SetColor(Color::Hex(0xff0000));
  Run("resize 960 540");
  // The space in the file name shows that `shot` takes the rest of the line as its path.
  EXPECT_GT(Run("shot " + (dataFolder / "a picture.png"))["draw_calls"].AsInt(), 0);

  const Bitmap picture = Bitmap::Load(dataFolder / "a picture.png");
  EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(960, 540));
  // The two pointers enclose the bytes of one pixel, which has to be opaque red.
  EXPECT_THAT(std::vector(picture.At(50, 25), picture.At(51, 25)),
              testing::ElementsAre(255, 0, 0, 255));
}

}  // namespace
}  // namespace quillet
