/*
 * Lays out the level screen as empty nodes for other builders to fill. The safe area's content
 * carries the header, the board and the controls, while the effects get a canvas of their own. The
 * board and the controls change place when the window turns; the places among the controls keep
 * fixed offsets from their centre.
 */
#include "screens/level/LevelFrame.h"

#include "screens/common/BannerSpace.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

// Below the rank bar, however squat the window.
constexpr float kBoardTop = kLevelHeaderHeight + 40;
constexpr float kWheelSize = 680;
constexpr float kButtonSize = 140;
// The buttons reach from 370 to 510 on either side of the centre: 30 clear of the wheel's edge at
// 340, and 30 inside the controls' edge at 540.
constexpr float kButtonsX = 440;

Node& AddBoard(Node& content) {
  Node& board = content.AddChild("Board");
  kit::WhenTurned(board, [&board](bool landscape) {
    if (landscape) {
      board.Span({0.04f, 0.05f}, {0.47f, 0.81f});
    } else {
      // The foot stays at 48% of the content's height, and the top hangs 190 + 40 = 230 below its
      // upper edge.
      board.Span({0.04f, 0.48f}, {0.96f, 1}, {.top = kBoardTop});
    }
  });
  return board;
}

}  // namespace

LevelFrame BuildLevelFrame(Node& scene) {
  Node& canvas = kit::ScreenCanvas(scene, "Level", Layer::kScene);
  Node& safeArea = kit::SafeArea(canvas);
  Node& content = safeArea.AddChild("Content").Stretch();
  Node& board = AddBoard(content);
  Node& controls = content.AddChild("Controls").At({0.5f, 0.245f}).Sized({1080, 860});
  kit::PlaceInLandscape(controls, {0.73f, 0.43f}, {}, 0.88f);

  const auto place = [&controls](const char* name, Vec2 position, Vec2 size) -> Node& {
    return controls.AddChild(name).At(kCentre, position).Sized(size);
  };
  const auto button = [&place](const char* name, float x, float y) -> Node& {
    return place(name, {x, y}, {kButtonSize, kButtonSize});
  };
  // The initialisers run in this order, which C++ requires to match the struct's, so the nodes are
  // added as listed.
  return {.canvas = canvas,
          .content = content,
          .bannerSpace = AddBannerSpace(safeArea, content),
          .header =
              content.AddChild("Header").Span(kTopLeft, kTopRight, {.bottom = -kLevelHeaderHeight}),
          .board = board,
          .controls = controls,
          .wheel = place("WheelPlace", {0, -60}, {kWheelSize, kWheelSize}),
          .preview = place("PreviewPlace", {0, 350}, {kWheelSize, 100}),
          .shuffle = button("ShufflePlace", -kButtonsX, 270),
          .wand = button("WandPlace", -kButtonsX, 70),
          .bees = button("BeesPlace", -kButtonsX, -140),
          .hint = button("HintPlace", kButtonsX, 270),
          .bullseye = button("BullseyePlace", kButtonsX, 70),
          .rocket = button("RocketPlace", kButtonsX, -140),
          .hiddenWords = button("HiddenWordsPlace", -kButtonsX, -340),
          .effects = kit::ScreenCanvas(canvas, "Effects", Layer::kSceneEffects)};
}

}  // namespace quillet
