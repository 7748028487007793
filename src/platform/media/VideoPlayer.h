#pragma once

#include <memory>
#include <string>

#include "platform/media/VideoClip.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Texture.h"

namespace quillet {

// Shows a film once, fitted inside its rectangle, in real time. The last frame stays.
class VideoPlayer : public Graphic {
 public:
  Signal<> loopPointReached;  // the end
  Signal<> prepareCompleted;
  Signal<const std::string&> errorReceived;

  // Stops, and goes to the start of that film.
  void SetClip(std::shared_ptr<VideoClip> clip);
  // Fetches a film and makes it the clip. One of the last two signals follows.
  void Prepare(const std::string& url);

  void Play();  // an error without a clip
  bool IsPlaying() const { return playing_; }

  void Update() override;

 protected:
  void BuildMesh(Mesh& mesh) override;
  void PrepareToDraw(float pixelsPerUnit) override;

 private:
  void TakeFetched(std::string_view bytes);

  std::shared_ptr<VideoClip> clip_;
  std::unique_ptr<Texture> texture_;
  double time_ = 0;
  int frame_ = 0;
  int decodedFrame_ = -1;
  bool playing_ = false;
};

}  // namespace quillet
