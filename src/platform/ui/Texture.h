#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Bitmap.h"

namespace quillet {

// A picture that meshes draw from. It keeps no pixels: the Renderer takes them, patch by patch. A
// file is decoded only once a Renderer asks, and is handed over a band of rows at a time.
class Texture : public Object {
 public:
  struct Patch {
    int x = 0;
    int y = 0;
    Bitmap bitmap;  // premultiplied
  };
  enum class Loading {
    kAtOnce,
    kInBackground,  // drawing goes on without it meanwhile, and it is dropped when long unused
  };
  static constexpr int kAllRows = 1 << 30;

  // A file may be wider than the texture, which then takes its columns from `firstColumn` on.
  Texture(int width, int height, std::string file = {}, Loading loading = Loading::kAtOnce,
          int firstColumn = 0);
  ~Texture() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Update(Patch patch);

  // Grows whenever the same meshes would draw differently.
  static uint64_t Revision();
  // Notices the end of a background load.
  void Poll();
  bool IsDecoding() const { return decoding_ != nullptr; }
  // Decodes the file on another thread from now on, for a texture that will be drawn soon: the
  // first draw then waits only for what is left.
  void StartDecoding();

  // For the Renderer: hands `take` what has changed since the last call, in order. Of a decoded
  // file, only about `mostRows` rows are handed over at a time, and the rest waits for the next
  // call, with the patches that came after it.
  void TakePatches(bool waitForFile, const std::function<void(const Patch&)>& take,
                   int mostRows = kAllRows);
  // Whether TakePatches would hand over the file now without waiting for it to be decoded.
  bool FileReady() const;
  // Whether pixels wait that TakePatches has not handed over yet.
  bool HoldsPixels() const { return decoded_.has_value() || !patches_.empty(); }
  bool Disposable() const { return loading_ == Loading::kInBackground; }
  // Whether all its pixels come from its file, so that it can be let go while unused and decoded
  // again when it is next drawn, as a page of sprites that no glyph was put on is.
  bool Reloadable() const { return !file_.empty() && !Disposable() && !patched_; }
  // Whether every pixel handed over is at full alpha: only a file without an alpha channel is.
  bool Opaque() const { return opaque_; }
  void Forget() {
    fileTaken_ = false;
    decoded_.reset();
    rowsTaken_ = 0;
  }

 private:
  struct Decoding;

  void TakeFile();

  int width_;
  int height_;
  std::string file_;
  Loading loading_;
  int firstColumn_;
  bool fileTaken_ = false;
  bool opaque_ = false;
  bool patched_ = false;  // by Update
  std::unique_ptr<Decoding> decoding_;
  std::optional<Bitmap::File> decoded_;  // until the Renderer has taken all of it
  int rowsTaken_ = 0;                    // of `decoded_`
  std::vector<Patch> patches_;
};

}  // namespace quillet
