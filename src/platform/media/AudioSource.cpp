/*
 * Counts down the time left of each clip it plays, so that playing ends on schedule even without a
 * sound device, and passes gain and pitch on to the device if there is one. PlayOneShot adds a
 * shot, Update shortens it, and IdleSeconds tells when the first will end.
 */
#include "platform/media/AudioSource.h"

#include "platform/engine/Service.h"

namespace quillet {
namespace {

constexpr float kSlowestPitch = 0.01f;
constexpr double kClockSlack = 1e-5;

}  // namespace

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
  if (!clip || !Running()) return;
  SoundDevice* device = FindService<SoundDevice>();
  shots_.push_back({.voice = device ? device->Play(clip->File(), Tuning()) : 0,
                    .secondsLeft = clip->Length(),
                    .startFrame = Time::FrameCount()});
}

void AudioSource::Stop() {
  if (SoundDevice* device = FindService<SoundDevice>()) {
    for (const Shot& shot : shots_) device->Stop(shot.voice);
  }
  shots_.clear();
}

void AudioSource::SetVolume(float volume) {
  // Compared after clamping, so going from 1 to 3 is no change and retunes nothing.
  if (std::exchange(volume_, Clamp01(volume)) != Clamp01(volume)) Retune();
}

void AudioSource::SetPitch(float pitch) {
  if (std::exchange(pitch_, pitch) != pitch) Retune();
}

void AudioSource::Update() {
  for (Shot& shot : shots_) {
    // The delta of the frame in which a shot began covers time before it, so it is not charged.
    if (shot.startFrame != Time::FrameCount())
      shot.secondsLeft -= Time::RealDelta() * Tuning().pitch;
  }
  // The slack keeps a rounding remainder from holding a finished shot for another frame.
  std::erase_if(shots_, [](const Shot& shot) { return shot.secondsLeft < kClockSlack; });
}

// Nothing changes until the first of the clips ends.
double AudioSource::IdleSeconds() const {
  double idle = Time::kForever;
  // With 2 seconds of clip left at pitch 2, 1 real second remains.
  for (const Shot& shot : shots_) idle = std::min(idle, shot.secondsLeft / Tuning().pitch);
  return idle;
}

SoundDevice::Tuning AudioSource::Tuning() const {
  // The floor keeps the division in IdleSeconds finite: at pitch 0 a clip of 1 second lasts 100.
  return {.gain = volume_ * (outputMixerGroup ? Clamp01(outputMixerGroup->volume) : 1),
          .pitch = std::max(kSlowestPitch, std::abs(pitch_))};
}

void AudioSource::Retune() {
  if (SoundDevice* device = FindService<SoundDevice>()) {
    for (const Shot& shot : shots_) device->Tune(shot.voice, Tuning());
  }
}

}  // namespace quillet
