/*
 * Plays one clip at a time on an audio source, with fades and a queue. PlayClip decides whether a
 * request starts, waits or is dropped; Start plays it and launches WaitForClip, which fades it
 * out, reports its end and moves on to the queue. Fades share one handle, so a new one replaces
 * the last. MusicSource changes the two decision points, PlayClip and CheckQueue, so that a
 * looping request repeats.
 */
#include "ui/SoundFrameWork/SoundSource.h"

#include <fmt/core.h>

#include "platform/engine/Log.h"
#include "platform/media/AudioSource.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

float LengthOf(const SoundConfig& request) { return request.Clip ? request.Clip->Length() : 0; }

}  // namespace

void SoundSource::Initialize(AudioSource& source, float masterVolume,
                             Signal<float>& masterVolumeChanged,
                             GetDefaultQueueBehaviourDelegate defaultQueueBehaviour) {
  source_ = source;
  myMasterVolume = masterVolume;
  GetDefaultQueueBehaviour = std::move(defaultQueueBehaviour);
  queue_.clear();
  masterVolumeChanged.Add(this, &SoundSource::VolumeChange);
}

void SoundSource::PlayClip(SoundConfig request) {
  // Requests without a clip end here, so the code after this can use the clip without checking.
  if (!source_ || !request.Clip) return;
  if (request.Queue == QueueBehaviour::Use_Default) {
    request.Queue = GetDefaultQueueBehaviour ? GetDefaultQueueBehaviour() : QueueBehaviour::NoQueue;
  }
  if (InUse() && request.Queue == QueueBehaviour::Discard) {
    DebugLine("is Full, Discarding Clip", request);
  } else if (InUse() && request.Queue == QueueBehaviour::Queue) {
    DebugLine("is Full, Queuing Clip", request);
    queue_.push_back(std::move(request));
  } else {
    Start(std::move(request));
  }
}

void SoundSource::Start(SoundConfig request) {
  // Also stops the previous clip's WaitForClip, so an interrupted request does not fire its
  // OnClipFinish.
  Silence();
  volumeHeld_ = false;
  const float length = LengthOf(request);
  request.FadeInTime = std::clamp(request.FadeInTime, 0.f, length);
  // The fade-in has first claim on the clip's length. For a 3-second clip with 2 seconds asked at
  // each end, the fade-in keeps 2 and the fade-out gets 1.
  request.FadeOutTime = std::clamp(request.FadeOutTime, 0.f, length - request.FadeInTime);
  if (request.FadeInTime > 0) {
    StartFade(request.FadeInTime, 0, request.Volume);
  } else {
    SetAudioVolume(request.Volume);
  }
  source_->SetPitch(request.Pitch);
  source_->PlayOneShot(request.Clip);
  DebugLine("is Ready, Playing Clip", request);
  last_ = request;
  startFrame_ = Time::FrameCount();
  StartRoutine(WaitForClip(std::move(request)));
}

void SoundSource::Silence() {
  StopAllRoutines();
  if (source_) source_->Stop();
}

// The clip plays in real time whatever the time scale, so its end is waited for in real time too:
// a popup that stops time would otherwise leave the music silent after its lap.
Routine SoundSource::WaitForClip(SoundConfig request) {
  // Wakes when the fade-out is due: after 8 seconds for a 10-second clip with a 2-second fade-out.
  co_await RealSeconds(LengthOf(request) - request.FadeOutTime);
  // A stop that is under way ends this routine, so that it is not undone by a repeat or the queue.
  while (stoppingFade_) co_await NextFrame();
  if (request.FadeOutTime > 0) StartFade(request.FadeOutTime, AudioVolume(), 0);
  while (InUse() || stoppingFade_) co_await NextFrame();

  DebugLine("Finished Playing", request);
  // Runs before the queue is looked at, so the callback can start a clip of its own first.
  request.FireOnClipFinish();
  if (!InUse()) CheckQueue();  // the callback may have taken the channel
}

void SoundSource::CheckQueue() {
  if (queue_.empty()) return;
  SoundConfig next = std::move(queue_.front());
  // Removed before it is played, since PlayClip may itself add to the queue.
  queue_.pop_front();
  PlayClip(std::move(next));
}

void SoundSource::Next() {
  if (queue_.empty()) return;
  // The channel has to be silent first; otherwise a request marked Queue would go back to the end
  // of the queue.
  Silence();
  CheckQueue();
}

void SoundSource::StopPlaying() {
  Silence();
  queue_.clear();
}

void SoundSource::StopPlaying(float fadeOut, Action onFinish) {
  if (!Playing()) return CallOnce(onFinish);
  StartFade(std::clamp(fadeOut, 0.f, LengthOf(*last_)), AudioVolume(), 0,
            [this, onFinish, stopped = *last_] {
              StopPlaying();
              if (onFinish) onFinish();
              stopped.FireOnClipFinish();
            });
  // Tells WaitForClip that a stop is under way, which holds it back from finishing normally.
  stoppingFade_ = currentFade;
}

void SoundSource::FadeTo(float time, float volume, Action onFadeFinish) {
  if (volume < AudioVolume()) {
    StartFade(time, AudioVolume(), 0, std::move(onFadeFinish));
  } else {
    StartFade(time, 0, volume, std::move(onFadeFinish));
  }
}

void SoundSource::StartFade(float time, float from, float to, Action onFinish) {
  // The replaced fade is cut off and its onFinish does not run.
  currentFade.Stop();
  if (from != to) {
    currentFade = StartRoutine(_Fade(time, from, to, std::move(onFinish)));
    return;
  }
  // With nothing to fade, the volume is set and the callback runs before this call returns.
  SetAudioVolume(to);
  CallOnce(onFinish);
}

Routine SoundSource::_Fade(float time, float from, float to, Action onFinish) {
  SetAudioVolume(from);
  float elapsed = 0;
  // Looks a frame ahead, so that a fade-out is over before its clip is.
  do {
    co_await NextFrame();
    elapsed += Time::Delta();
    SetAudioVolume(Lerp(from, to, Progress(elapsed, time)));
  } while (elapsed + Time::Delta() < time);
  // The loop ends early, so the target is set exactly here. With a 1-second fade and frames of
  // 0.25, it leaves at 0.75 elapsed.
  SetAudioVolume(to);
  // Cleared before the callback, which may start a new fade whose handle must not be wiped.
  currentFade = stoppingFade_ = {};
  CallOnce(onFinish);
}

bool SoundSource::InUse() const { return source_ && source_->IsPlaying(); }

bool SoundSource::StartedThisFrame() const { return InUse() && startFrame_ == Time::FrameCount(); }

float SoundSource::TimeRemaining() const {
  if (!InUse()) return 0;
  // Counts the current clip at full length however far it has played: a 4-second clip with 3
  // seconds queued gives 7.
  float seconds = last_ ? LengthOf(*last_) : 0;
  for (const SoundConfig& request : queue_) seconds += LengthOf(request);
  return seconds;
}

float SoundSource::AudioVolume() const {
  // Undoes the master volume's scaling to give the request's own volume; a master of 0 gives 0
  // instead of a division by zero.
  return source_ && myMasterVolume > 0 ? Clamp01(source_->Volume() / myMasterVolume) : 0;
}

void SoundSource::SetAudioVolume(float volume) {
  // A request's 0.5 under a master of 0.8 reaches the source as 0.4.
  if (source_) source_->SetVolume(Clamp01(volume * myMasterVolume));
}

void SoundSource::VolumeChange(float masterVolume) {
  myMasterVolume = masterVolume;
  if (volumeHeld_ && InUse()) return;
  // A running fade is left alone, as its next step picks up the new master volume by itself.
  if (last_ && !currentFade) SetAudioVolume(last_->Volume);
}

void SoundSource::DebugLine(std::string_view what, const SoundConfig& request) const {
  if (!SoundSystem::debug) return;
  Log::Info(fmt::format("Channel @ {} {}: {}", node().Name(), what, request.Clip->Name()));
}

void MusicSource::PlayClip(SoundConfig request) {
  // A looping clip repeats before the queue is considered, so a request queued behind it would not
  // get its turn; it interrupts instead.
  if (InUse() && (!last_ || last_->Loop)) request.Queue = QueueBehaviour::NoQueue;
  SoundSource::PlayClip(std::move(request));
}

void MusicSource::CheckQueue() {
  if (!last_ || !last_->Loop) return SoundSource::CheckQueue();
  // The repeat is the whole request again, so its OnClipFinish fires after every lap.
  SoundConfig again = *last_;
  // A fade at one end only would be heard as a jump at every repeat.
  if (again.FadeInTime == 0 || again.FadeOutTime == 0) again.FadeInTime = again.FadeOutTime = 0;
  PlayClip(std::move(again));
}

}  // namespace quillet
