#include "platform/ui/Texture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace quillet {
namespace {

// Every pixel differs from its neighbours, and most are partly clear.
Bitmap Striped(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = bitmap.At(x, y);
      pixel[0] = static_cast<uint8_t>(y);
      pixel[1] = static_cast<uint8_t>(x * 40);
      pixel[2] = static_cast<uint8_t>(255 - y);
      pixel[3] = static_cast<uint8_t>((x * 37 + y * 11) % 256);
    }
  }
  return bitmap;
}

Bitmap Premultiplied(Bitmap bitmap) {
  bitmap.Premultiply();
  return bitmap;
}

// Puts together what a texture hands over, as a renderer would.
struct Taker {
  explicit Taker(int width, int height) : whole(width, height) {}
  void operator()(const Texture::Patch& patch) {
    ++patches;
    for (int row = 0; row < patch.bitmap.height; ++row) {
      std::copy_n(patch.bitmap.At(0, row), patch.bitmap.width * Bitmap::kChannels,
                  whole.At(patch.x, patch.y + row));
    }
  }
  Bitmap whole;
  int patches = 0;
};

TEST(PictureFile, ReadsOutAnyBandOfItsRowsClippedToThePicture) {
  const TempFolder folder;
  const Bitmap picture = Striped(5, 9);
  const Bitmap::File file(folder.Write("striped.png", picture.EncodePng()));
  struct Case {
    int top, count, firstRow, rows;
  };
  for (const auto [top, count, firstRow, rows] : {Case{0, 9, 0, 9},
                                                  {2, 3, 2, 3},
                                                  {7, 100, 7, 2},
                                                  {-3, 5, 0, 2},
                                                  {9, 4, 9, 0},
                                                  {3, -1, 3, 0},
                                                  {1, std::numeric_limits<int>::max(), 1, 8}}) {
    const Bitmap band = file.Rows(top, count);
    EXPECT_EQ(band.height, rows) << top << " " << count;
    EXPECT_EQ(band.pixels, picture.Cropped(0, firstRow, 5, rows).pixels) << top << " " << count;
  }
}

TEST(Texture, HandsOverItsFileInBandsThatMakeUpTheWholePremultipliedPicture) {
  const TempFolder folder;
  const Bitmap picture = Striped(3, 150);
  Texture texture(3, 150, folder.Write("striped.png", picture.EncodePng()),
                  Texture::Loading::kInBackground);

  Taker first(3, 150);
  texture.TakePatches(/*waitForFile=*/true, std::ref(first));
  EXPECT_EQ(first.whole.pixels, Premultiplied(picture).pixels);
  EXPECT_GT(first.patches, 1);

  Taker again(3, 150);
  texture.TakePatches(true, std::ref(again));
  EXPECT_EQ(again.patches, 0);

  // As when its texture was let go of: the file is read again.
  texture.Forget();
  texture.TakePatches(true, std::ref(again));
  EXPECT_EQ(again.whole.pixels, Premultiplied(picture).pixels);
}

// A file handed over a few rows at a time makes up the same picture, and what was patched in
// meanwhile comes after the last of it, over it; a file let go of halfway is read from the start.
TEST(Texture, HandsOverAFewRowsAtATimeAndThePatchesBehindThem) {
  const TempFolder folder;
  const Bitmap picture = Striped(3, 150);
  Texture texture(3, 150, folder.Write("striped.png", picture.EncodePng()));
  Bitmap dot(1, 1);
  std::fill(dot.pixels.begin(), dot.pixels.end(), uint8_t{255});
  Bitmap expected = Premultiplied(picture);
  std::fill_n(expected.At(1, 2), Bitmap::kChannels, uint8_t{255});

  Taker half(3, 150);
  texture.TakePatches(true, std::ref(half), 64);
  texture.Forget();
  Taker taker(3, 150);
  texture.TakePatches(true, std::ref(taker), 64);
  EXPECT_TRUE(texture.HoldsPixels());
  texture.Update({.x = 1, .y = 2, .bitmap = dot});
  std::vector<int> handedEachCall;
  while (texture.HoldsPixels()) {
    const int before = taker.patches;
    texture.TakePatches(true, std::ref(taker), 64);
    handedEachCall.push_back(taker.patches - before);
  }
  EXPECT_EQ(handedEachCall, (std::vector<int>{1, 2}));  // the last band, then the patch
  EXPECT_EQ(taker.whole.pixels, expected.pixels);
}

TEST(Texture, AWholeNewPictureReplacesADecodedFileNotYetTaken) {
  const TempFolder folder;
  Texture texture(3, 150, folder.Write("striped.png", Striped(3, 150).EncodePng()),
                  Texture::Loading::kInBackground);
  texture.StartDecoding();
  while (texture.IsDecoding()) {
    texture.Poll();
    std::this_thread::yield();
  }
  Bitmap plain(3, 150);
  std::fill(plain.pixels.begin(), plain.pixels.end(), uint8_t{255});
  texture.Update({.bitmap = plain});

  Taker taker(3, 150);
  texture.TakePatches(true, std::ref(taker));
  EXPECT_EQ(taker.patches, 1);
  EXPECT_EQ(taker.whole.pixels, plain.pixels);
}

}  // namespace
}  // namespace quillet
