/*
 * Draws what the stage has laid out, or pictures built by hand, and checks the pixels, the
 * textures held and the area redrawn. Most tests put images on the fixture's canvas, run a frame
 * and read back the bitmap that SdlRenderer captures from Stage::Picture. Others replace the
 * renderer with one that only counts, to see whether a frame was presented at all and for which
 * area. Textures are dropped by time, so those tests wait for as long as the renderer itself says
 * is left. ChangedArea is checked without an engine, on two plain squares.
 */
#include "platform/desktop/SdlRenderer.h"

#include <fmt/core.h>

#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CutOut.h"
#include "platform/ui/Image.h"
#include "platform/ui/Polyline.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

constexpr Color kRed{1, 0, 0};

// The sprite over a square of 64 pixels.
DrawList Covered(const Sprite& sprite) {
  DrawList picture{.size = {64, 64}};
  for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    // The corners run from 0 to 1, so they serve both as positions, times 64, and as shares of the
    // sprite's own part of its texture.
    picture.points.push_back(
        {corner * 64, {255, 255, 255, 255}, sprite.uv.Min() + corner * sprite.uv.Size()});
  }
  picture.indices = {0, 1, 2, 0, 2, 3};
  picture.batches.push_back({.texture = sprite.texture, .pointCount = 4, .indexCount = 6});
  return picture;
}

// Draws nothing; it asks for frames like a real renderer and keeps their number and the last area
// it was told to redraw.
struct CountingRenderer : Renderer {
  bool WantsFrames() const override { return true; }
  void Present(const DrawList&, const Rect& area) override {
    ++frames;
    changed = area;
  }
  Bitmap Capture(const DrawList&) override { return {}; }
  void DrawInto(Texture&, const DrawList&) override {}
  int frames = 0;
  Rect changed;
};

class DrawingTest : public EngineTest {
 protected:
  // A black ground larger than the windows used here, so that a point with nothing else on it
  // reads 0.
  DrawingTest() { AddImage(canvas, {4000, 4000}).SetColor(kBlack); }

  static Image& AddImage(Node& parent, Vec2 size) {
    return parent.AddChild("Image").Sized(size).Add<Image>();
  }

  // How red the picture is at each of these points of the canvas, in tenths.
  std::vector<int> RedAt(std::initializer_list<Vec2> points) {
    // The frame lets the changes made so far reach the picture before it is captured.
    Frames(1);
    const Bitmap bitmap = renderer.Capture(Stage::Picture());
    std::vector<int> tenths;
    for (Vec2 point : points) {
      const Vec2 pixel = Stage::LocalToScreen(canvas)(point);
      // Screen positions count upwards while the rows of the bitmap run downwards, hence the flip.
      // Adding 12 rounds to the nearest tenth: 255 gives 10, 128 gives 5 and 31 gives 1. White
      // counts as fully red.
      tenths.push_back(
          (*bitmap.At(static_cast<int>(pixel.x), bitmap.height - static_cast<int>(pixel.y)) + 12) /
          25);
    }
    return tenths;
  }

  SdlRenderer renderer;
  Node& canvas = Scenes::Active().AddChild("Canvas").Add<Canvas>().node();
};

TEST_F(DrawingTest, MasksGroupsFillsAndLinesLandOnTheRightPixelsAtEverySize) {
  // The mask spans -50 to 50 in height, so the red image inside it shows at 40, at half strength,
  // and is cut off at 60.
  Node& mask = canvas.AddChild("Mask").At(kCentre, {-300, 0}).Sized({100, 100});
  mask.Add<ClipMask>();
  mask.Add<CanvasGroup>().SetAlpha(0.5f);
  AddImage(mask, {300, 300}).SetColor(kRed);
  // Clockwise from the top, 0.625 of a turn is 225 degrees. The point (-20, -80) lies at about 194
  // and is filled; (-80, -20) lies at about 256 and is not.
  AddImage(canvas, {200, 200}).SetFillAmount(0.625f);
  auto& line = canvas.AddChild("Line").Add<Polyline>();
  // Half the width is 15. The point (300, 300) is on the line, while (300, 350) is about 35 away
  // from it.
  line.SetWidth(30);
  line.SetPoints(std::array<Vec2, 2>{{{200, 200}, {400, 400}}});

  // The points are in canvas units, so the same answers must hold for upright and wide windows.
  for (Vec2 size : {Vec2{540, 1080}, {1080, 2160}, {1920, 1080}}) {
    Screen::Resize(size);
    EXPECT_THAT(
        RedAt({{-300, 40}, {-300, 60}, {50, 50}, {-20, -80}, {-80, -20}, {300, 300}, {300, 350}}),
        testing::ElementsAre(5, 0, 10, 10, 0, 10, 0));
  }
}

TEST_F(DrawingTest, AGroupThatIgnoresThoseAboveItFadesOnlyByItself) {
  Node& faded = canvas.AddChild("Faded").Stretch();
  faded.Add<CanvasGroup>().SetAlpha(0.2f);
  for (const float x : {-200, 200}) {
    Node& square = faded.AddChild("Square").At(kCentre, {x, 0}).Sized({100, 100});
    square.Add<CanvasGroup>().SetAlpha(0.6f);
    AddImage(square, {100, 100}).SetColor(kRed);
  }
  // The first square ends at 0.2 times 0.6, which is 0.12 and reads as 1; this one keeps its own
  // 0.6 and reads as 6.
  faded.Child(1).Get<CanvasGroup>()->SetIgnoresParents(true);
  EXPECT_THAT(RedAt({{-200, 0}, {200, 0}}), testing::ElementsAre(1, 6));
}

TEST_F(DrawingTest, ACutOutSparesItsHoleFromPaintAndFromHits) {
  auto& cover = canvas.AddChild("Cover").Stretch().Add<CutOut>();
  cover.hole = canvas.AddChild("Hole").At(kCentre, {0, 200}).Sized({200, 200});
  cover.SetHitTarget(true);
  EXPECT_THAT(RedAt({{0, 200}, {0, 0}, {-530, -1070}}), testing::ElementsAre(0, 10, 10));
  // Null shows both that the hole lets the hit through and that the black ground behind it takes
  // none.
  EXPECT_EQ(Stage::HitTest(Stage::ScreenPosition(*cover.hole)), nullptr);
  EXPECT_EQ(Stage::HitTest({10, 10}), &cover);
}

TEST_F(DrawingTest, SpritesAndTextShareADrawCallEvenAfterTheGlyphsHaveFilledTheAtlas) {
  AddImage(canvas, {10, 10}).SetSprite(Sprites::Find("icon/coin"));
  auto& text = canvas.AddChild("Text").At(kCentre, {0, 400}).Sized({1000, 100}).Add<Text>();
  text.SetText("WIW");
  const uint64_t generation = Sprites::Generation();
  // Each size needs glyphs of its own, which go on filling the atlas until it has to start over. A
  // higher generation is the proof that it did.
  for (float size = 500; size < 560; ++size) {
    text.Set(&TextStyle::wraps, false).Set(&TextStyle::size, size);
    Stage::Picture();
  }
  EXPECT_GT(Sprites::Generation(), generation);
  // The first point lies in the stem of the I, in the middle of the word, and the second well
  // above the text.
  EXPECT_THAT(RedAt({{0, 400}, {0, 700}}), testing::ElementsAre(10, 0));
  // The ground, the coin and the text must all be back on one texture, or the picture would need
  // more batches.
  EXPECT_EQ(Stage::Picture().batches.size(), 1);
}

TEST_F(DrawingTest, ALentPictureShowsNothingOfItsNeighbourWhenEnlarged) {
  Bitmap opaque(8, 8);
  for (size_t i = 0; i < opaque.pixels.size(); i += Bitmap::kChannels) {
    // Sets red and alpha in each pixel; the other picture is left clear, so red that shows in it
    // can only come from its neighbour.
    opaque.pixels[i] = opaque.pixels[i + 3] = 255;
  }
  const Sprite red = Sprites::Lend(std::move(opaque));
  const Sprite clear = Sprites::Lend(Bitmap(8, 8));
  // Eight pixels are stretched over 200 units, so the points at 99, just inside the edges, are
  // where filtering would mix in what lies next to the sprite in the texture.
  AddImage(canvas, {200, 200}).SetSprite(&clear);
  Image& shown = AddImage(canvas, {200, 200});
  shown.SetSprite(&red);
  shown.node().At(kCentre, {0, 300});
  EXPECT_THAT(RedAt({{-99, 0}, {99, 0}, {0, 99}, {0, -99}, {0, 300}}),
              testing::ElementsAre(0, 0, 0, 0, 10));
}

// An upright screen shows only the middle of a landscape, and its texture holds no more.
TEST_F(DrawingTest, ALandscapeDrawnPixelForPixelIsTheMiddleOfItsFileAsDecoded) {
  const Sprite& landscape = *Sprites::Find("backgrounds/night_lake");
  Texture& texture = *landscape.texture;
  const Vec2 size{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
  // Makes sure that the texture is narrower than the file's picture; otherwise there would be no
  // cut to check.
  ASSERT_LT(size.x, 0.6f * size.y);
  // The picture is exactly as large as the texture, so each texel falls on one pixel and the bytes
  // can be compared without tolerance.
  DrawList picture{.size = size};
  for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    picture.points.push_back({corner * size, {255, 255, 255, 255}, corner});
  }
  picture.indices = {0, 1, 2, 0, 2, 3};
  picture.batches.push_back({.texture = &texture, .pointCount = 4, .indexCount = 6});

  const Bitmap drawn = renderer.Capture(picture);
  const auto file = Resources::Locate(fmt::format("{}/{}.jpg", landscape.name, texture.Height()));
  ASSERT_TRUE(file);
  const Bitmap::File whole(*file);
  // The same width is left out on either side of the middle.
  const int left = (whole.Width() - texture.Width()) / 2;
  EXPECT_TRUE(drawn.pixels == whole.Block(left, 0, texture.Width(), texture.Height()).pixels);
}

// What a window of each shape shows of a landscape is what the whole picture would show there.
TEST_F(DrawingTest, ALandscapeCoversAWindowOfAnyShapeAsTheWholePictureWould) {
  for (const Vec2 window : {Vec2{540, 1080}, {1080, 2400}, {600, 800}, {1280, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    Screen::Resize(window);
    Image& shown = canvas.AddChild("Landscape").Stretch().Add<Image>();
    shown.SetSprite(Sprites::Find("backgrounds/meadow"));
    shown.SetFit(Image::Fit::kCover);
    Frames(1);
    const Bitmap drawn = renderer.Capture(Stage::Picture());

    const Sprite& sprite = *shown.GetSprite();
    const auto file =
        Resources::Locate(fmt::format("backgrounds/meadow/{}.jpg", sprite.texture->Height()));
    ASSERT_TRUE(file);
    // Holds the whole square picture at the same height as the sprite's texture, so both are
    // scaled alike.
    Texture whole(sprite.texture->Height(), sprite.texture->Height(), *file);
    // The middle of the picture that has the window's shape, upside down as landscapes are.
    const float share = std::min(window.x / window.y, 1.f);
    // One of the two shares is 1 and the other is cut. A window of 600 by 800 shows 0.75 of the
    // width, from 0.125 to 0.875; one of 1280 by 720 shows 0.5625 of the height.
    const float height = std::min(window.y / window.x, 1.f);
    DrawList picture{.size = window};
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
      const Vec2 uv{0.5f + (corner.x - 0.5f) * share, 0.5f + (corner.y - 0.5f) * height};
      picture.points.push_back({corner * window, {255, 255, 255, 255}, uv});
    }
    picture.indices = {0, 1, 2, 0, 2, 3};
    picture.batches.push_back({.texture = &whole, .pointCount = 4, .indexCount = 6});
    const Bitmap expected = renderer.Capture(picture);

    ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
    int unlike = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i) {
      // The two pictures are sampled from different textures, so small differences from rounding
      // are let pass.
      unlike += std::abs(drawn.pixels[i] - expected.pixels[i]) > 2;
    }
    EXPECT_LT(unlike, static_cast<int>(drawn.pixels.size() / 1000));
    // Otherwise the landscapes of earlier windows would stay on the canvas beneath the next one.
    shown.node().Destroy();
  }
}

// A still window draws nothing for long stretches. A landscape that the screen still shows stays,
// as the next change may draw over it; one that it no longer shows goes all the same, after a
// second once another landscape has replaced it, or else after longer.
TEST_F(DrawingTest, ALandscapeOffTheScreenIsLetGoOfWithoutAFrameDrawn) {
  const DrawList coast = Covered(*Sprites::Find("backgrounds/coast"));
  const DrawList meadow = Covered(*Sprites::Find("backgrounds/meadow"));
  renderer.Capture(coast);
  const size_t held = renderer.TexturesHeld();

  // LetGoOfUnused takes what is on the screen and returns the seconds until something is next due.
  // The wait stops just short of that, and the next call shows the coast on the screen again.
  Wait(renderer.LetGoOfUnused(DrawList{}) - 0.5);
  Wait(renderer.LetGoOfUnused(coast) + 0.5);
  EXPECT_EQ(renderer.TexturesHeld(), held) << "the screen still shows it";

  renderer.LetGoOfUnused(coast);
  renderer.Capture(meadow);
  // Being replaced does not drop the coast at once; both are held until the shorter time has run
  // out.
  EXPECT_EQ(renderer.TexturesHeld(), held + 1);
  const double due = renderer.LetGoOfUnused(meadow);
  EXPECT_LE(due, 1);
  Wait(due + 0.1);
  renderer.LetGoOfUnused(meadow);
  EXPECT_EQ(renderer.TexturesHeld(), held) << "the one it replaced";

  // With nothing on the screen the meadow goes too, after the longer time. Then neither landscape
  // is held, one fewer than when the coast alone was.
  Wait(renderer.LetGoOfUnused(DrawList{}) + 0.1);
  EXPECT_EQ(renderer.LetGoOfUnused(DrawList{}), Time::kForever);
  EXPECT_EQ(renderer.TexturesHeld(), held - 1);

  // Nor does a texture that is gone trouble it.
  {
    DrawList gone = coast;
    // Destroyed at the end of this block, after the renderer has drawn with it, so the call that
    // follows must manage without it.
    const auto texture = std::make_unique<Texture>(64, 64);
    gone.batches.front().texture = texture.get();
    renderer.Capture(gone);
  }
  EXPECT_EQ(renderer.LetGoOfUnused(DrawList{}), Time::kForever);
}

// Only the first page holds glyphs, and only its pixels can come from nowhere but the renderer.
TEST_F(DrawingTest, APageOfSpritesUnusedForAWhileIsLetGoOfAndComesBackAsItWas) {
  Sprites::Lend(Bitmap(4, 4));
  const Sprite& wheel = *Sprites::Find("wheel/rim");
  // On a shared page the wheel would stay in use along with the first page, and nothing would be
  // let go.
  ASSERT_NE(wheel.texture, Sprites::Solid().texture);
  const DrawList cardPage = Covered(wheel);
  const DrawList firstPage = Covered(Sprites::Solid());
  const Bitmap shown = renderer.Capture(cardPage);
  renderer.Capture(firstPage);
  const size_t held = renderer.TexturesHeld();

  const double due = renderer.LetGoOfUnused(firstPage);
  // A time under a minute also rules out kForever, which would mean that nothing was due.
  ASSERT_LT(due, 60);
  Wait(due + 0.1);
  // The first page is still held, but no time is set for it.
  EXPECT_EQ(renderer.LetGoOfUnused(firstPage), Time::kForever);
  EXPECT_EQ(renderer.TexturesHeld(), held - 1);
  // Drawing it again has to fill the texture anew, with the same pixels as before.
  EXPECT_EQ(renderer.Capture(cardPage).pixels, shown.pixels);
}

TEST_F(DrawingTest, AFrameIsDrawnOnlyWhenItWouldLookDifferent) {
  const auto counter = std::make_shared<CountingRenderer>();
  ProvideService<Renderer>(counter);
  Image& unseen = AddImage(canvas, {10, 10});
  unseen.SetAlpha(0);
  Frames(3);
  // Turning an image that cannot be seen changes nothing in the picture, so the only frame counted
  // is the first one this renderer was given.
  unseen.node().SetRotation(30);
  Frames(3);
  EXPECT_EQ(counter->frames, 1);
  unseen.SetAlpha(1);
  Frames(3);
  EXPECT_EQ(counter->frames, 2);
}

TEST_F(DrawingTest, OnlyWhatMovedIsRedrawn) {
  const auto counter = std::make_shared<CountingRenderer>();
  ProvideService<Renderer>(counter);
  Image& small = AddImage(canvas, {100, 100});
  Frames(1);
  // Taken before the move, as the node's rectangle moves with it.
  const Rect before = Stage::ScreenRect(small.node());
  small.node().At(kCentre, {200, 0});
  Frames(1);
  const Rect after = Stage::ScreenRect(small.node());
  // In canvas units the square goes from -50..50 to 150..250. The area must reach from the old
  // left edge to the new right edge, to wipe the old place and paint the new one, and no further
  // up or down.
  const Rect changed = counter->changed;
  EXPECT_NEAR(changed.x, before.x, 0.01f);
  EXPECT_NEAR(changed.Max().x, after.Max().x, 0.01f);
  EXPECT_NEAR(changed.y, before.y, 0.01f);
  EXPECT_NEAR(changed.height, before.height, 0.01f);
}

// Two squares, one texture; the second may move, change colour or take another texture.
DrawList TwoSquares(float secondX, uint8_t secondRed = 255, Texture* secondTexture = nullptr) {
  DrawList picture{.size = {100, 50}};
  for (const float x : {0.f, secondX}) {
    // No points exist yet while the first square is built, so that one stays fully red and only
    // the second takes the colour given.
    const auto red = picture.points.empty() ? uint8_t{255} : secondRed;
    for (const Vec2 corner : {Vec2{0, 0}, {10, 0}, {10, 10}, {0, 10}}) {
      picture.points.push_back({{x + corner.x, 20 + corner.y}, {red, 0, 0, 255}, {}});
    }
  }
  for (int square = 0; square < 2; ++square) {
    // Both squares have the same six indices, because a batch counts them from its own firstPoint.
    for (const int corner : {0, 1, 2, 0, 2, 3}) picture.indices.push_back(corner);
  }
  picture.batches.push_back({.pointCount = 4, .indexCount = 6});
  picture.batches.push_back({.texture = secondTexture,
                             .firstPoint = 4,
                             .pointCount = 4,
                             .firstIndex = 6,
                             .indexCount = 6});
  return picture;
}

TEST(ChangedArea, CoversTheChangedTrianglesBeforeAndAfter) {
  Texture other(1, 1);
  const DrawList before = TwoSquares(50);
  const Rect whole = Rect::Between({}, before.size);
  struct Case {
    DrawList after;
    Rect changed;
  };
  // The second square starts at 50 to 60. Moved to 60 it touches 50 to 70, the old place and the
  // new; moved to 95 it would reach 105 and is cut at 100. Another texture counts as a change of
  // the whole picture.
  const Case cases[] = {
      {TwoSquares(50), {}},
      {TwoSquares(60), Rect::Between({50, 20}, {70, 30})},
      {TwoSquares(50, 128), Rect::Between({50, 20}, {60, 30})},
      {TwoSquares(95), Rect::Between({50, 20}, {100, 30})},  // up to the edge of the window
      {TwoSquares(50, 255, &other), whole},
  };
  for (const Case& each : cases) {
    const Rect changed = ChangedArea(before, each.after);
    // Emptiness is compared by itself, so an empty result may have any position.
    EXPECT_EQ(changed.Empty(), each.changed.Empty());
    if (!each.changed.Empty()) {
      EXPECT_EQ(changed, each.changed);
    }
  }
  DrawList larger = before;
  // No triangle differs here; the new size alone makes all of the larger picture count as changed.
  larger.size = {200, 50};
  EXPECT_EQ(ChangedArea(before, larger), Rect::Between({}, larger.size));
}

}  // namespace
}  // namespace quillet
