#include "ui/toolkit/ScreenStill.h"

#include <gtest/gtest.h>

#include "platform/desktop/SdlRenderer.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Stage.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The red and blue of a picture's top and bottom rows, each in the middle.
std::array<int, 4> TopAndBottom(const Bitmap& picture) {
  const uint8_t* top = picture.At(picture.width / 2, 0);
  const uint8_t* bottom = picture.At(picture.width / 2, picture.height - 1);
  return {top[0], top[2], bottom[0], bottom[2]};
}

// Laid over the screen, a still of it shows the screen as it was, the right way up, while what
// lies under it changes.
TEST_F(EngineTest, AStillOfTheScreenShowsItAsItWas) {
  ProvideService<Renderer>(std::make_shared<SdlRenderer>());
  Node& scene = Scenes::Active().AddChild("Canvas").Add<Canvas>(0, Canvas::Space::kOverlay).node();
  Image& upper = scene.AddChild("Upper").Stretch({.bottom = 0.5f * Screen::Height()}).Add<Image>();
  Image& lower = scene.AddChild("Lower").Stretch({.top = 0.5f * Screen::Height()}).Add<Image>();
  upper.SetColor(kRed);
  lower.SetColor(kBlue);
  Node& cover = Scenes::Active().AddChild("Cover").Add<Canvas>(1, Canvas::Space::kOverlay).node();
  Node& still = cover.AddChild("Still").Stretch().SetActive(false);
  still.Add<Image>();
  Frames(1);
  ASSERT_EQ(TopAndBottom(Service<Renderer>().Capture(Stage::Picture())),
            (std::array<int, 4>{255, 0, 0, 255}));

  ASSERT_TRUE(still.Add<ScreenStill>().Take());
  still.SetActive(true);
  upper.SetColor(kBlue);
  lower.SetColor(kRed);
  Frames(1);
  EXPECT_EQ(TopAndBottom(Service<Renderer>().Capture(Stage::Picture())),
            (std::array<int, 4>{255, 0, 0, 255}));
}

}  // namespace
}  // namespace quillet
