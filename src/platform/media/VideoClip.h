#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/ui/Bitmap.h"

namespace quillet {

// A short, silent Ogg Theora film, "video/<name>.ogv", loaded by Resources::Load. Each frame is
// decoded on another thread while the one before it is shown, the first as soon as it is opened.
class VideoClip {
 public:
  explicit VideoClip(std::string_view bytes);  // throws unless they are such a film
  ~VideoClip();
  static std::shared_ptr<VideoClip> LoadResource(std::string_view name);

  // Reads that film and decodes its first frame on another thread, so that the next LoadResource
  // of it need not wait for the disk. Only the last film opened this way is kept.
  static void OpenAhead(std::string_view name);
  // Lets a film opened ahead go, when it is not to be played after all.
  static void ForgetOpenedAhead();

  int Width() const;
  int Height() const;
  double Length() const;  // seconds
  int FrameAt(double seconds) const;

  // Quick for the frames just after the last one asked for. The last frame lets the decoder go.
  Bitmap Decode(int frame);
  // The frame being decoded before it is asked for, or -1.
  int FrameDecodingAhead() const { return aheadFrame_; }

 private:
  struct Theora;
  Bitmap DecodeHere(int frame);
  void DecodeAfter(int frame);

  std::unique_ptr<Theora> theora_;
  // Declared after the decoder that it works on, so that it ends first.
  std::future<Bitmap> ahead_;
  int aheadFrame_ = -1;
};

}  // namespace quillet
