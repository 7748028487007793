#include "platform/ui/Texture.h"

#include <future>

#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"

namespace quillet {
namespace {

PerRun<uint64_t> revision;

Bitmap Decode(const std::string& file) {
  Bitmap bitmap = Bitmap::Load(file);
  bitmap.Premultiply();
  return bitmap;
}

}  // namespace

struct Texture::Decoding {
  std::future<Bitmap> bitmap;

  bool Done() const {
    return bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
};

Texture::Texture(int width, int height, std::string file, Loading loading)
    : width_(width), height_(height), file_(std::move(file)), loading_(loading) {
  ++*revision;
}

Texture::~Texture() = default;

uint64_t Texture::Revision() { return revision; }

void Texture::Update(Patch patch) {
  if (patch.bitmap.width == width_ && patch.bitmap.height == height_) patches_.clear();
  patches_.push_back(std::move(patch));
  ++*revision;
}

void Texture::Poll() {
  if (decoding_ && decoding_->Done()) TakeFile();
}

void Texture::StartDecoding() {
  if (file_.empty() || fileTaken_ || decoding_) return;
  decoding_ = std::make_unique<Decoding>(Decoding{std::async(std::launch::async, Decode, file_)});
}

void Texture::TakeFile() {
  fileTaken_ = true;
  Guarded([this] {
    const auto decoding = std::move(decoding_);
    patches_.insert(patches_.begin(),
                    Patch{.bitmap = decoding ? decoding->bitmap.get() : Decode(file_)});
    if (decoding && loading_ == Loading::kInBackground) ++*revision;
  });
}

std::vector<Texture::Patch> Texture::TakePatches(bool waitForFile) {
  if (!file_.empty() && !fileTaken_) {
    if (waitForFile || loading_ == Loading::kAtOnce) {
      TakeFile();
    } else {
      StartDecoding();
    }
  }
  return std::exchange(patches_, {});
}

}  // namespace quillet
