/*
 * Plays a VideoClip as a textured quad. Update moves the clock and chooses the frame, and
 * PrepareToDraw decodes it into the texture when it differs from the last one decoded, so frames
 * passed over between two draws are not uploaded.
 */
#include "platform/media/VideoPlayer.h"

#include "platform/engine/Service.h"
#include "platform/engine/World.h"
#include "platform/services/Http.h"

namespace quillet {

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  clip_ = std::move(clip);
  // This frame's picture may still name the old texture.
  if (texture_) World::Get().Bury(std::move(texture_));
  if (clip_) texture_ = std::make_unique<Texture>(clip_->Width(), clip_->Height());
  time_ = 0;
  frame_ = 0;
  // Matches no frame, so frame 0 is decoded at the next draw, even before Play.
  decodedFrame_ = -1;
  playing_ = false;
  SetMeshDirty();
}

void VideoPlayer::Prepare(const std::string& url) {
  Service<Http>().Send({url}, [self = Ref(this)](const HttpResponse& response) {
    // The player may be gone by the time the answer comes.
    if (!self) return;
    if (response.Succeeded()) return self->TakeFetched(response.body);
    self->errorReceived.Fire(response.error.empty() ? "The server refused" : response.error);
  });
}

void VideoPlayer::TakeFetched(std::string_view bytes) {
  try {
    SetClip(std::make_shared<VideoClip>(bytes));
  } catch (const std::runtime_error& error) {
    return errorReceived.Fire(std::string("Cannot play the video: ") + error.what());
  }
  prepareCompleted.Fire();
}

void VideoPlayer::Play() {
  if (!clip_) return errorReceived.Fire("There is no video to play");
  if (time_ >= clip_->Length()) time_ = 0;
  playing_ = true;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  time_ += Time::RealDelta();
  Change(frame_, clip_->FrameAt(time_));
  if (time_ < clip_->Length()) return;
  // Cleared before the signal, so that a listener may call Play to loop.
  playing_ = false;
  loopPointReached.Fire();
}

void VideoPlayer::BuildMesh(Mesh& mesh) {
  if (!clip_) return;
  const Rect box = node().LocalRect();
  const Vec2 film{static_cast<float>(clip_->Width()), static_cast<float>(clip_->Height())};
  // The smaller ratio fits both sides: a 1920 by 1080 film in a 960 by 960 box is scaled by 0.5,
  // to 960 by 540.
  const Vec2 half = film * std::min(box.width / film.x, box.height / film.y) / 2;
  mesh.texture = texture_.get();
  mesh.AddQuad(Rect::Between(box.Centre() - half, box.Centre() + half), {0, 1, 1, -1}, GetColor());
}

void VideoPlayer::PrepareToDraw(float /*pixelsPerUnit*/) {
  if (!clip_ || std::exchange(decodedFrame_, frame_) == frame_) return;
  texture_->Update({.bitmap = clip_->Decode(frame_)});
}

}  // namespace quillet
