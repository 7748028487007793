#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/ui/Bitmap.h"

namespace quillet {

// A short, silent Ogg Theora film, "video/<name>.ogv", loaded by Resources::Load. A frame is
// decoded only when it is asked for.
class VideoClip {
 public:
  explicit VideoClip(std::string_view bytes);  // throws unless they are such a film
  ~VideoClip();
  static std::shared_ptr<VideoClip> LoadResource(std::string_view name);

  int Width() const;
  int Height() const;
  double Length() const;  // seconds
  int FrameAt(double seconds) const;

  // Quick for the frames just after the last one asked for. The last frame lets the decoder go.
  Bitmap Decode(int frame);

 private:
  struct Theora;
  std::unique_ptr<Theora> theora_;
};

}  // namespace quillet
