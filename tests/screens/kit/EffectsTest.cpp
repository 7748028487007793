/*
 * Renders the same rays twice at each of several angles, once with their mesh modifier off and
 * once with it on, then compares the two pictures by pixel and by triangle area. The area comes
 * from the draw list and the pixels from a capture of it, so a saving in fill cannot hide a change
 * in looks.
 */
#include "screens/kit/Effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/desktop/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Stage.h"
#include "screens/kit/Palette.h"
#include "support/EngineTest.h"
#include "ui/toolkit/Bundle_Light_Spinner.h"

namespace quillet {
namespace {

// In window pixels, overlaps counted again.
double AreaDrawn(const DrawList& picture) {
  double area = 0;
  for (const DrawList::Batch& batch : picture.batches) {
    for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
      const auto corner = [&](int k) {
        // Indices count from the batch's own first point, so that offset is added before the
        // lookup.
        return picture.points[batch.firstPoint + picture.indices[first + k]].position;
      };
      const Vec2 a = corner(0);
      const Vec2 b = corner(1);
      const Vec2 c = corner(2);
      // Half the cross product of two edges; abs makes winding irrelevant. Corners (0,0), (4,0),
      // (0,3) give |4*3 - 0*0| / 2 = 6.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
  }
  return area;
}

int LargestDifference(const Bitmap& one, const Bitmap& other) {
  int largest = 0;
  // The other bitmap must hold at least as many values as the first, whose size alone bounds the
  // loop.
  for (size_t i = 0; i < one.pixels.size(); ++i) {
    largest = std::max(largest, std::abs(int{one.pixels[i]} - int{other.pixels[i]}));
  }
  return largest;
}

using RaysTest = EngineTest;

// Drawn only where they show, the rays fill under half of their square, and look as the whole
// square did at any turn.
TEST_F(RaysTest, ShowTheSamePixelsAsTheirWholeSquareFromLessThanHalfOfIt) {
  SdlRenderer renderer;
  Node& canvas = Scenes::Active().AddChild("Canvas").Add<Canvas>().node();
  canvas.AddChild("Ground").Sized({4000, 4000}).Add<Image>().SetColor(palette::kSky);
  constexpr float kSize = 900;
  Node& rays = kit::Rays(canvas, kSize, palette::kHoney.WithAlpha(0.7f)).node();
  // Both captures of a pass need the same angle, so only the loop below may turn the rays.
  rays.Get<Bundle_Light_Spinner>()->SetEnabled(false);
  MeshModifier& cut = *rays.Get<MeshModifier>();
  rays.SetActive(false);
  Frames(1);
  // Measured with the rays inactive, so this area can be subtracted from both later totals.
  const double ground = AreaDrawn(Stage::Picture());
  rays.SetActive(true);
  for (const float turn : {0.f, 4.f, 15.f, 23.f}) {
    rays.SetRotation(turn);
    cut.SetEnabled(false);
    Frames(1);
    const double square = AreaDrawn(Stage::Picture());
    const Bitmap whole = renderer.Capture(Stage::Picture());
    cut.SetEnabled(true);
    Frames(1);
    const double kept = AreaDrawn(Stage::Picture());
    EXPECT_LE(LargestDifference(renderer.Capture(Stage::Picture()), whole), 1) << turn;
    // With ground 100 and square 500, kept must stay below 300.
    EXPECT_LT(kept - ground, 0.5 * (square - ground)) << turn;
  }
}

}  // namespace
}  // namespace quillet
