/*
 * Builds the developer's panels and two scenes reached from them, one for tests and one for
 * recording. The cheat list is a sheet of buttons that is closed before an action runs; one of
 * those actions opens a second sheet, a keypad for pretending that levels have been won. Both
 * sheets start hidden, on a canvas that is made only when the device counts as a developer's. The
 * scenes are registered by name, which has to happen before a button asks for them.
 */
#include "screens/menus/DeveloperTools.h"

#include "game/GameFlow/GameFlow.h"
#include "game/level/wheel/GameLineController.h"
#include "game/level/wheel/LetterControlManager.h"
#include "menus/capture/Dedo_VideoPlayer.h"
#include "menus/capture/VideoPlayers.h"
#include "menus/debug/CheatManager.h"
#include "menus/debug/DebugPanel.h"
#include "menus/debug/Testers.h"
#include "menus/share/Share.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "screens/kit/Kit.h"
#include "screens/level/LevelScene.h"
#include "screens/level/Wheel.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/SoundFrameWork/SoundStore.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/TouchManager.h"

namespace quillet {
namespace {

constexpr char kRecordingScene[] = "Recording";
constexpr size_t kMostDigits = 4;

Node& AddButtonGrid(Node& parent, int columns, Vec2 cell) {
  auto& grid = parent.AddChild("Buttons").Stretch(Insets::All(40)).Add<GridLayout>();
  grid.columns = columns;
  grid.cellSize = cell;
  grid.spacing = {20, 20};
  return grid.node();
}

// Named after its text. Only developers read these, so they are not translated.
kit::ButtonWidget AddTool(Node& grid, const std::string& text, Action action) {
  const auto button = kit::Button(grid, text, text, palette::kSky).OnClick(std::move(action));
  button.label->Set(&TextStyle::size, 42);
  return button;
}

// Returns the card, not the sheet that is shown and hidden: callers reach the sheet as
// card.Parent(). The close button hides the sheet directly, without going through the component
// that opened it.
Node& AddSheet(Node& parent, std::string name) {
  Node& sheet = parent.AddChild(std::move(name)).Stretch().SetActive(false);
  kit::Dimmer(sheet);
  Node& card = kit::Card(sheet, {920, 900});
  kit::CloseButton(card).At(kTopRight, {-34, -30}).OnClick([&sheet] { sheet.SetActive(false); });
  return card;
}

// The action keeps the pointer, not a copy of the text, so the name has to live as long as the
// button, as a constant does.
Action GoTo(const char* scene) {
  return [scene] { GameFlow::i()->ChangeScene(scene, LoadingMode::ASync); };
}

DebugPanel& AddDebugPanel(Node& canvas) {
  auto& panel = canvas.AddChild("DebugPanel").Add<DebugPanel>();
  Node& card = AddSheet(canvas, "FakeLevels");
  panel.MainPanel = card.Parent();
  kit::Label(card, "Levels won", 44, palette::kSlate).At(kTop, {0, -70});
  Text& input = *kit::Label(card, "", 96).At(kTop, {0, -170});
  panel.FakeInput = input;
  Node& keys = AddButtonGrid(card, 3, {260, 130}).Stretch({40, 240, 40, 50});
  // Three columns put 0 at the start of the fourth row, with Clear and Fake beside it.
  for (const char digit : std::string_view("1234567890")) {
    AddTool(keys, {digit}, [&input, digit] {
      // Stops at 9999: with four digits already in, a fifth press does nothing.
      if (input.GetText().size() < kMostDigits) input.SetText(input.GetText() + digit);
    });
  }
  AddTool(keys, "Clear", [&input] { input.SetText(""); });
  // The faked wins come first, so that they are in place when the next level is asked for.
  AddTool(keys, "Fake", [&panel] {
    panel.DebugPanel_FakeLevels();
    panel.DebugPanel_Activate();
    GameFlow::i()->GoToGame(GameFlow::kNextLevel);
  });
  return panel;
}

void AddCheats(Node& card, CheatManager& cheats, DebugPanel& debug) {
  Node& grid = AddButtonGrid(card, 2, {400, 136});
  const auto add = [&](const char* text, Action action) {
    // Closes the list first, so that it does not cover the pop-up or scene that the action brings.
    // The action is copied, because the arguments of add are gone by the time of the press.
    AddTool(grid, text, [&cheats, action] {
      cheats.ActiveCheat(false);
      action();
    });
  };
  add("Next theme", [&cheats] { cheats.SetNextBG(); });
  add("Boost streak", [&cheats] { cheats.SetStreakBooster(); });
  add("Prize wheel", [&cheats] { cheats.ShowNotifications(); });
  add("Chest", [&cheats] { cheats.ShowExampleChest(); });
  add("Daily gift", [&cheats] { cheats.OpenDailyGiftPopUp(); });
  add("Fake levels", [&debug] { debug.DebugPanel_Activate(); });
  add("Share picture", Share::DoShareWithSCREENSHOT);
  add("Level map", GoTo(GameFlow::kLevelsMenuScene));
  add("Test scene", AdTesterMenuButton::GoToAdTestScene);
  // The tenth button, offered in the game scene alone. Nine or ten both take five rows: 5 * 136 +
  // 4 * 20 = 760, within the 820 that the margins leave of the card's 900.
  if (card.SceneRoot().Name() == GameFlow::kGameScene) add("Record", GoTo(kRecordingScene));
}

void BuildTestScene(Node& scene) {
  Node& canvas = kit::ScreenCanvas(scene, "Tests", Layer::kScene);
  canvas.Add<TouchManager>();
  canvas.Add<TouchManager_tester>();
  Node& grid = AddButtonGrid(canvas, 1, {560, 136});

  auto& gift = canvas.Add<Test_DailyGiftQL>();
  gift.ActiveGO = AddTool(grid, "Take the gift", [&gift] { gift.GetGift(); });
  const auto clock = kit::Label(grid, "", 56, kWhite).Shadowed();
  gift.DisabledGO = clock;
  gift.ClockText = clock;

  auto& particles = canvas.Add<particleTest>();
  particles.ps = kit::Sparkles(canvas, 0, 500);
  AddTool(grid, "Burst", [&particles] { particles.Burst(); });
  AddTool(grid, "Back to menu", AdTesterMenuButton::BackToMenu);
}

void BuildRecordingScene(Node& scene) {
  auto& level = scene.AddChild("GameController").Add<GameController_VideoPlayer>();
  FillLevelScene(scene, level, BoardForm::kGrid);
  level.backgroundManager = FindComponent<BackgroundCanvas>();
  // Needs FillLevelScene to have run, since the line and the wheel are looked up among the scene's
  // nodes.
  level.Line = scene.GetInChildren<GameLineController>(Search::kAll);
  UseRecordingLetters(*scene.GetInChildren<LetterControlManager>(Search::kAll));

  Node& canvas = kit::ScreenCanvas(scene, "Finger", Layer::kTutorialHand);
  auto& finger = canvas.Add<Dedo_VideoPlayer>();
  finger.Anchor = canvas.AddChild("Anchor").At(kBottomRight, {-200, 160});
  // The pivot lies near the picture's top edge, about 79 from the left and 200 from the bottom of
  // its 210, so moving the hand places that point and not the centre.
  finger.Dedo = kit::Icon(canvas, "tutorial/hand", 210).Pivoted({0.375f, 0.953f});

  auto& starter = canvas.Add<MusicStarter_VideoPlayer>();
  starter.system = SoundSystem::i();
  starter.store = FindComponent<SoundStore>();
  starter.music = starter.sound = true;
}

}  // namespace

void BuildDeveloperTools(Node& scene) {
  if (!Service<Device>().IsDeveloper()) return;
  Node& canvas = kit::ScreenCanvas(scene, "Developer", Layer::kDeveloper);
  auto& cheats = canvas.Add<CheatManager>();
  kit::RoundButton(canvas, "Cheats", "glyph/wrench", 84)
      .At(kTopLeft, {60, -230})
      .OnClick(cheats, [&cheats] { cheats.ActiveCheat(true); });
  Node& card = AddSheet(canvas, "CheatPanel");
  cheats.bg = cheats.cheatCanvasGO = card.Parent();
  cheats.bgCanvas = FindComponent<BackgroundCanvas>();
  // The debug panel is built as the argument, so it exists before the cheat button that opens it.
  AddCheats(card, cheats, AddDebugPanel(canvas));
}

void RegisterDeveloperScenes() {
  Scenes::Register(AdTesterMenuButton::kTestScene, BuildTestScene);
  Scenes::Register(kRecordingScene, BuildRecordingScene);
}

}  // namespace quillet
