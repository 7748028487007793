#include "platform/desktop/SdlRenderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/TempFolder.h"

namespace quillet {
namespace {

constexpr Vec2 kSize{64, 32};

Texture& Plain(Texture& texture, std::array<uint8_t, 4> colour) {
  Bitmap pixel(1, 1);
  std::copy(colour.begin(), colour.end(), pixel.pixels.begin());
  texture.Update({.bitmap = std::move(pixel)});
  return texture;
}

// Appends a rectangle of one texture, as a batch of its own unless it shares the last one's
// texture.
void AddRectangle(DrawList& picture, Texture& texture, Rect area, std::array<uint8_t, 4> tint) {
  if (picture.batches.empty() || picture.batches.back().texture != &texture) {
    picture.batches.push_back({.texture = &texture,
                               .firstPoint = static_cast<int>(picture.points.size()),
                               .firstIndex = static_cast<int>(picture.indices.size())});
  }
  DrawList::Batch& batch = picture.batches.back();
  for (const Vec2 corner :
       {area.Min(), Vec2{area.Max().x, area.y}, area.Max(), Vec2{area.x, area.Max().y}}) {
    picture.points.push_back({corner, tint, {0.5f, 0.5f}});
  }
  for (const int corner : {0, 1, 2, 0, 2, 3}) picture.indices.push_back(batch.pointCount + corner);
  batch.pointCount += 4;
  batch.indexCount += 6;
}

// Two layers over the whole window, then a half-transparent band that moves with `frame`.
DrawList Layered(Texture& ground, Texture& band, int frame, uint8_t groundGreen = 255) {
  DrawList picture{.size = kSize};
  const Rect whole = Rect::Between({}, kSize);
  AddRectangle(picture, ground, whole, {0, groundGreen, 0, 255});
  AddRectangle(picture, ground, Rect::Between({0, 0}, {kSize.x, kSize.y / 2}), {0, 0, 128, 128});
  AddRectangle(picture, band, whole, {40, 40, 40, 40});
  const float left = static_cast<float>(frame % 8);
  AddRectangle(picture, band, Rect::Between({left, 0}, {left + kSize.x / 2 + 8, kSize.y}),
               {128, 0, 0, 128});
  return picture;
}

// Each picture shown must be the picture, whether what lies under the moving band is kept from an
// earlier frame or has changed under it: in its triangles, or in a texture's pixels alone.
TEST(SdlRendererTest, WhatItKeepsUnderAChangeIsRedrawnWhenThatChanges) {
  const auto window =
      SdlRenderer::InHiddenWindow(static_cast<int>(kSize.x), static_cast<int>(kSize.y));
  // Each renderer takes a texture's pixels for itself, so the one that draws each picture whole,
  // to compare, has textures of its own.
  Texture ground(1, 1);
  Texture band(1, 1);
  Texture groundToCompare(1, 1);
  Texture bandToCompare(1, 1);
  for (Texture* texture : {&ground, &band, &groundToCompare, &bandToCompare}) {
    Plain(*texture, {255, 255, 255, 255});
  }
  SdlRenderer drawnWhole;
  const auto expectShown = [&](int frame, uint8_t groundGreen) {
    window->Present(Layered(ground, band, frame, groundGreen), Rect::Between({}, kSize));
    const Bitmap drawn =
        drawnWhole.Capture(Layered(groundToCompare, bandToCompare, frame, groundGreen));
    EXPECT_EQ(window->Shown().pixels, drawn.pixels) << "frame " << frame;
  };
  struct Step {
    uint8_t groundGreen = 255;
    bool repaintGround = false;
  };
  // A start is kept once it has stayed the same for a while.
  std::vector<Step> steps(12);
  steps.insert(steps.end(), 12, {90});
  steps.push_back({90, true});
  steps.push_back({90});
  for (int frame = 0; frame < std::ssize(steps); ++frame) {
    if (steps[frame].repaintGround) {
      Plain(ground, {255, 200, 100, 255});
      Plain(groundToCompare, {255, 200, 100, 255});
    }
    expectShown(frame, steps[frame].groundGreen);
  }
}

// A cover that fills the window with an opaque picture hides what lies under it, and only then: at
// less than full alpha, or a pixel short of an edge, the ground shows.
TEST(SdlRendererTest, OnlyAnOpaqueCoverOfTheWholeWindowHidesWhatIsUnderIt) {
  const auto window =
      SdlRenderer::InHiddenWindow(static_cast<int>(kSize.x), static_cast<int>(kSize.y));
  Bitmap blue(2, 2);
  for (size_t pixel = 0; pixel < blue.pixels.size(); pixel += Bitmap::kChannels) {
    blue.pixels[pixel + 2] = blue.pixels[pixel + 3] = 255;
  }
  const TempFolder folder;
  Texture cover(2, 2, folder.Write("cover.png", blue.EncodePng(Bitmap::Alpha::kDropped)));
  Texture ground(1, 1);
  Plain(ground, {255, 255, 255, 255});
  struct Case {
    Rect area;
    uint8_t alpha;
    uint8_t green;  // in the middle of the window's rightmost column, where the ground is 253
  };
  const Rect whole = Rect::Between({}, kSize);
  const Case cases[] = {
      {whole, 255, 0},
      {Rect::Between({-4, -4}, kSize + Vec2{4, 4}), 255, 0},
      {whole, 254, 1},
      {Rect::Between({}, {kSize.x - 1, kSize.y}), 255, 253},
  };
  for (const Case& each : cases) {
    for (int frame = 0; frame < 3; ++frame) {
      DrawList picture{.size = kSize};
      AddRectangle(picture, ground, whole, {0, 255, 0, 255});
      AddRectangle(picture, ground, whole, {0, 0, 0, static_cast<uint8_t>(frame)});
      AddRectangle(picture, cover, each.area, {each.alpha, each.alpha, each.alpha, each.alpha});
      window->Present(picture, whole);
    }
    const Bitmap shown = window->Shown();
    EXPECT_EQ(shown.At(shown.width - 1, shown.height / 2)[1], each.green)
        << each.area.width << " wide at alpha " << int{each.alpha};
  }
}

// A texture asked for ahead comes in over several frames that do not draw it, once its file is
// decoded, but only in frames that change a little of the window, and the first picture that
// draws it shows it as a renderer that waited for it would.
TEST(SdlRendererTest, ATextureAskedForAheadComesInOverTheFramesBeforeItIsDrawn) {
  const auto window =
      SdlRenderer::InHiddenWindow(static_cast<int>(kSize.x), static_cast<int>(kSize.y));
  // Wide enough that a frame takes a few of its bands of 64 rows, not all.
  constexpr int kWidth = 2048;
  constexpr int kHeight = 640;
  Bitmap stripes(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* pixel = stripes.At(x, y);
      pixel[0] = static_cast<uint8_t>(y);
      pixel[1] = static_cast<uint8_t>(x);
      pixel[3] = 255;
    }
  }
  const TempFolder folder;
  const std::string file = folder.Write("stripes.png", stripes.EncodePng());
  Texture soon(kWidth, kHeight, file);
  Texture ground(1, 1);
  Plain(ground, {255, 255, 255, 255});
  const Rect whole = Rect::Between({}, kSize);
  DrawList bare{.size = kSize};
  AddRectangle(bare, ground, whole, {0, 255, 0, 255});

  window->UploadAhead(soon);
  while (!soon.FileReady()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (int frame = 0; frame < 3; ++frame) window->Present(bare, whole);
  EXPECT_EQ(window->TexturesHeld(), 1);

  int framesTaking = 0;
  // The ground's texture, then the one asked for once its upload has begun.
  for (int frame = 0; frame < 1000 && (window->TexturesHeld() < 2 || soon.HoldsPixels()); ++frame) {
    window->Present(bare, Rect::Between({}, {4, 4}));
    framesTaking += window->TexturesHeld() == 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GT(framesTaking, 1);
  EXPECT_FALSE(soon.HoldsPixels());

  DrawList drawn = bare;
  AddRectangle(drawn, soon, Rect::Between({8, 4}, {56, 28}), {255, 255, 255, 255});
  // UVs across the middle of the picture, where every band has a part.
  for (int corner = 4; corner < 8; ++corner) {
    drawn.points[corner].uv = {corner == 5 || corner == 6 ? 0.75f : 0.25f,
                               corner >= 6 ? 0.9f : 0.1f};
  }
  window->Present(drawn, whole);
  Texture soonToCompare(kWidth, kHeight, file);
  Texture groundToCompare(1, 1);
  Plain(groundToCompare, {255, 255, 255, 255});
  DrawList toCompare = drawn;
  toCompare.batches[0].texture = &groundToCompare;
  toCompare.batches[1].texture = &soonToCompare;
  EXPECT_EQ(window->Shown().pixels, SdlRenderer().Capture(toCompare).pixels);
}

}  // namespace
}  // namespace quillet
