/*
 * Queues pixels until the Renderer pulls them through TakePatches. They come from a file, decoded
 * on the spot or on another thread, or from Update. Decoded rows go out first, in bands, and
 * patches follow once the last row is gone. A shared counter tells when drawing may look
 * different.
 */
#include "platform/ui/Texture.h"

#include <algorithm>
#include <future>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"

namespace quillet {
namespace {

PerRun<uint64_t> revision;
// 270 kB of a landscape's 1080 columns.
constexpr int kRowsAtATime = 64;

Bitmap::File Decode(const std::string& path) {
  Bitmap::File file(path);
  file.Premultiply();
  return file;
}

}  // namespace

struct Texture::Decoding {
  std::future<Bitmap::File> file;

  bool Done() const { return file.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

Texture::Texture(int width, int height, std::string file, Loading loading, int firstColumn)
    : width_(width),
      height_(height),
      file_(std::move(file)),
      loading_(loading),
      firstColumn_(firstColumn) {
  ++*revision;
}

// Defined here because Decoding is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
Texture::~Texture() = default;

uint64_t Texture::Revision() { return revision; }

void Texture::Update(Patch patch) {
  // A patch of full size covers everything, so rows and patches still waiting are dropped.
  if (patch.bitmap.width == width_ && patch.bitmap.height == height_) {
    decoded_.reset();
    rowsTaken_ = 0;
    patches_.clear();
  }
  patches_.push_back(std::move(patch));
  opaque_ = false;
  patched_ = true;
  ++*revision;
}

void Texture::Poll() {
  if (decoding_ && decoding_->Done()) TakeFile();
}

void Texture::StartDecoding() {
  if (file_.empty() || fileTaken_ || decoding_) return;
  // A future from std::async waits in its destructor, so destroying the texture during a decode
  // blocks until that is done.
  decoding_ = std::make_unique<Decoding>(Decoding{std::async(std::launch::async, Decode, file_)});
}

void Texture::TakeFile() {
  // Set before decoding, so a file that fails is not tried again at every call, only after Forget.
  fileTaken_ = true;
  Guarded([this] {
    const auto decoding = std::move(decoding_);
    decoded_ = decoding ? decoding->file.get() : Decode(file_);
    opaque_ = decoded_->Opaque();
    // Only a background load needs this: pictures were drawn without it meanwhile and must be
    // drawn again.
    if (decoding && loading_ == Loading::kInBackground) ++*revision;
  });
}

bool Texture::FileReady() const {
  return file_.empty() || fileTaken_ || (decoding_ && decoding_->Done());
}

void Texture::TakePatches(bool waitForFile, const std::function<void(const Patch&)>& take,
                          int mostRows) {
  if (!file_.empty() && !fileTaken_) {
    if (waitForFile || loading_ == Loading::kAtOnce) {
      TakeFile();
    } else {
      StartDecoding();
    }
  }
  // Widened to 4 bytes a pixel only here, band by band, beside the texture that takes them.
  if (decoded_) {
    const int end = std::min(decoded_->Height(), rowsTaken_ + std::min(mostRows, kAllRows));
    // Whole bands only: with mostRows at 100, rows 0 to 127 go out and the next call starts at
    // 128.
    for (; rowsTaken_ < end; rowsTaken_ += kRowsAtATime) {
      take({.y = rowsTaken_,
            .bitmap = decoded_->Block(firstColumn_, rowsTaken_, width_, kRowsAtATime)});
    }
    // Patches wait too, or later rows of the file would overwrite them.
    if (rowsTaken_ < decoded_->Height()) return;
    decoded_.reset();
    rowsTaken_ = 0;
  }
  for (const Patch& patch : std::exchange(patches_, {})) take(patch);
}

}  // namespace quillet
