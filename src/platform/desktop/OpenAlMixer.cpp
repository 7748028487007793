#include "platform/desktop/OpenAlMixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <optional>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/media/VorbisFile.h"

namespace quillet {
namespace {

// Two seconds decoded ahead, in quarters of the file's own rate, so that the thread that feeds them
// can sleep for a second and still be late for a second on a busy machine. The decoder takes a
// fifth less time for a second at each wake than for a quarter at each of four: each wake finds
// its tables and its code gone from the caches.
constexpr int kBuffers = 8;
constexpr int kBuffersPerSecond = 4;
constexpr size_t kMostFramesPerBuffer = 12'000;  // a quarter of a second at 48 kHz

// The levels of the sounds themselves keep the mix below full scale, so OpenAL's limiter, which
// would cost as much as the rest of its mixing, has nothing to do. No sound goes through an
// effect, and each voice that OpenAL makes ready with its context (256 of them, however few
// sources are asked for) would otherwise carry the state of sends to effects: 0.75 MiB in all.
constexpr std::array<ALCint, 5> kContextAttributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                                      ALC_MAX_AUXILIARY_SENDS, 0, 0};

// However slow the machine, a pause or a resume waits no longer than this for a fade.
constexpr std::chrono::milliseconds kLongestGlide{250};

}  // namespace

struct OpenAlMixer::Output {
  Output() {
    alcMakeContextCurrent(context);
    if (context) alListenerf(AL_GAIN, kMixGain);
  }
  ~Output() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  // How long what has been mixed takes to be heard.
  std::chrono::nanoseconds Latency() const {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(device, ALC_DEVICE_LATENCY_SOFT, 1, &nanoseconds);
    return std::chrono::nanoseconds(nanoseconds);
  }

  std::chrono::duration<double> Update() const {
    ALCint perSecond = 0;
    alcGetIntegerv(device, ALC_REFRESH, 1, &perSecond);
    return std::chrono::duration<double>(1.0 / std::max(perSecond, 1));
  }

  // The back end that writes a wave file spoils it when it is woken again.
  bool MaySleep() const {
    return std::string_view(alcGetString(device, ALC_ALL_DEVICES_SPECIFIER)) != "Wave File Writer";
  }

  ALCdevice* const device = alcOpenDevice(nullptr);
  ALCcontext* const context =
      device ? alcCreateContext(device, kContextAttributes.data()) : nullptr;
};

// One file, decoded a little ahead of what is heard. While the mixer sleeps, a stream that nobody
// can hear is parked: it gives up its buffers and its place moves on with the clock, so that it is
// where the game believes it to be when it is heard again, whether or not the device slept too.
class OpenAlMixer::Stream {
 public:
  explicit Stream(const std::string& file) : file_(file) {
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    for (ALuint buffer : buffers_) Queue(buffer);
  }
  ~Stream() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_.data());
  }

  bool Audible() const { return gain_ > 0; }

  void Tune(SoundDevice::Tuning tuning) {
    gain_ = tuning.gain;
    pitch_ = tuning.pitch;
    alSourcef(source_, AL_GAIN, muted_ ? 0 : gain_);
    alSourcef(source_, AL_PITCH, pitch_);
  }

  // OpenAL glides from one gain to the next over an update of its mix, so a voice muted before it
  // is held, and heard again only once it has played on for an update, never clicks.
  void Mute(bool muted) {
    muted_ = muted;
    alSourcef(source_, AL_GAIN, muted_ ? 0 : gain_);
  }

  // The game is paused, and its clocks with it.
  void Hold(Clock::time_point now) {
    if (!parked_) return alSourcePause(source_);
    if (parkedSince_) parkedAt_ += FramesIn(now - *parkedSince_);
    parkedSince_.reset();
  }

  // Answers false once all has been heard.
  bool Feed(Clock::time_point now, bool awake) {
    if (!awake) {
      Park(now);
      return !finished_;
    }
    if (parked_) Unpark(now);
    for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      queued_ -= FramesOf(buffer);
      Queue(buffer);
    }
    if (Ask(AL_BUFFERS_QUEUED) == 0) return false;
    // At the start, after a hold, and after running dry. A stopped source counts every buffer as
    // processed, those just queued too, so their count cannot tell.
    if (Ask(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
    return true;
  }

  // How far the mixer has taken it, in the device's seconds, while it plays on the device.
  std::optional<double> SecondsMixed() const {
    if (parked_ || Ask(AL_SOURCE_STATE) != AL_PLAYING) return std::nullopt;
    return static_cast<double>(FramesHeard()) / file_.SampleRate() / pitch_;
  }

  double SecondsHeard(Clock::time_point now) const {
    int64_t frames = parkedAt_;
    if (!parked_) frames = FramesHeard();
    if (parked_ && parkedSince_) frames += FramesIn(now - *parkedSince_);
    return static_cast<double>(frames) / file_.SampleRate();
  }

 private:
  ALint Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  // In floats, as the decoder has them and the mixer wants them: neither side converts.
  void Queue(ALuint buffer) {
    std::array<float, 2 * kMostFramesPerBuffer> room;
    const size_t wanted =
        std::min<size_t>(file_.SampleRate() / kBuffersPerSecond, kMostFramesPerBuffer);
    const auto samples = file_.Read(std::span(room).first(wanted * file_.Channels()));
    if (samples.empty()) return;
    alBufferData(buffer, file_.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size_bytes()), file_.SampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    const auto frames = static_cast<int64_t>(samples.size()) / file_.Channels();
    decoded_ += frames;
    queued_ += frames;
  }

  int64_t FramesOf(ALuint buffer) const {
    ALint bytes = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    return bytes / static_cast<int64_t>(sizeof(float) * file_.Channels());
  }

  int64_t FramesIn(Clock::duration time) const {
    return static_cast<int64_t>(std::chrono::duration<double>(time).count() * file_.SampleRate() *
                                pitch_);
  }

  // The offset counts from the first buffer still queued, processed or not.
  int64_t FramesHeard() const {
    switch (Ask(AL_SOURCE_STATE)) {
      case AL_STOPPED:
        return decoded_;
      case AL_INITIAL:
        return decoded_ - queued_;
      default:
        return decoded_ - queued_ + Ask(AL_SAMPLE_OFFSET);
    }
  }

  void Park(Clock::time_point now) {
    if (!parkedSince_) parkedSince_ = now;
    if (std::exchange(parked_, true)) return;
    parkedAt_ = FramesHeard();
    // Rewound, not stopped: a stopped source would count the buffers queued on waking as played.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    queued_ = 0;
  }

  void Unpark(Clock::time_point now) {
    const int64_t place = parkedAt_ + (parkedSince_ ? FramesIn(now - *parkedSince_) : 0);
    parked_ = false;
    parkedSince_.reset();
    finished_ = !file_.SeekFrame(place);
    if (finished_) return;
    decoded_ = place;
    for (ALuint buffer : buffers_) Queue(buffer);
  }

  VorbisFile file_;
  ALuint source_ = 0;
  std::array<ALuint, kBuffers> buffers_{};
  float gain_ = 0;
  float pitch_ = 1;
  bool muted_ = false;
  int64_t decoded_ = 0;  // frames handed to the source since the start
  int64_t queued_ = 0;   // frames in the buffers that the source holds
  bool parked_ = false;
  bool finished_ = false;
  int64_t parkedAt_ = 0;                          // frames heard when parked
  std::optional<Clock::time_point> parkedSince_;  // unset while the game is paused
};

OpenAlMixer::OpenAlMixer(Clock::duration silenceBeforeSleep)
    : output_(std::make_unique<Output>()),
      silenceBeforeSleep_(silenceBeforeSleep),
      awake_(HasDevice()) {}
OpenAlMixer::~OpenAlMixer() = default;

bool OpenAlMixer::HasDevice() const { return output_->context != nullptr; }

void OpenAlMixer::Play(SoundDevice::Voice voice, const std::string& file,
                       SoundDevice::Tuning tuning) {
  if (file.empty()) return;
  try {
    streams_[voice] = std::make_unique<Stream>(file);
    streams_[voice]->Mute(held_);
  } catch (const std::runtime_error& error) {
    PostToMainThread(std::bind_front(Log::Error, "Cannot play '" + file + "': " + error.what()));
  }
  Tune(voice, tuning);
}

void OpenAlMixer::Tune(SoundDevice::Voice voice, SoundDevice::Tuning tuning) {
  if (streams_.contains(voice)) streams_[voice]->Tune(tuning);
}

void OpenAlMixer::Stop(SoundDevice::Voice voice) { streams_.erase(voice); }

void OpenAlMixer::Feed() {
  const auto now = Clock::now();
  if (paused_) return Hold(now);
  if (std::ranges::any_of(streams_, [](const auto& entry) { return entry.second->Audible(); })) {
    lastHeard_ = now;
  }
  const bool awake = now - lastHeard_ < silenceBeforeSleep_;
  std::erase_if(streams_, [&](const auto& entry) { return !entry.second->Feed(now, awake); });
  SetAwake(awake);
  if (std::exchange(held_, false)) Glide(/*heard=*/true);
}

void OpenAlMixer::Hold(Clock::time_point now) {
  if (!std::exchange(held_, true)) Glide(/*heard=*/false);
  for (const auto& [voice, stream] : streams_) stream->Hold(now);
  SetAwake(false);
}

// Waits out the update that takes a change of gain and the one that glides, as a voice on the
// device counts them, so that a busy machine cannot outrun them; then, before the device itself is
// paused, what it has mixed ahead. A voice that starts again is first mixed muted.
void OpenAlMixer::Glide(bool heard) {
  const bool anyHeard =
      std::ranges::any_of(streams_, [](const auto& entry) { return entry.second->Audible(); });
  if (heard && anyHeard && awake_) WaitForUpdates(2);
  for (const auto& [voice, stream] : streams_) stream->Mute(!heard);
  if (heard || !anyHeard || !awake_) return;
  WaitForUpdates(2);
  if (output_->MaySleep()) std::this_thread::sleep_for(output_->Latency());
}

// Counted by a voice that plays, should there be one.
void OpenAlMixer::WaitForUpdates(int updates) const {
  const auto glide = updates * output_->Update();
  const auto counter = std::ranges::find_if(
      streams_, [](const auto& entry) { return entry.second->SecondsMixed().has_value(); });
  if (counter == streams_.end()) return std::this_thread::sleep_for(glide);
  const Stream& stream = *counter->second;
  const double until = *stream.SecondsMixed() + glide.count();
  for (const auto giveUp = Clock::now() + kLongestGlide;
       Clock::now() < giveUp && stream.SecondsMixed().value_or(until) < until;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

std::optional<double> OpenAlMixer::SecondsHeard(SoundDevice::Voice voice) const {
  const auto stream = streams_.find(voice);
  if (stream == streams_.end()) return std::nullopt;
  return stream->second->SecondsHeard(Clock::now());
}

void OpenAlMixer::SetAwake(bool awake) {
  if (std::exchange(awake_, awake) == awake || !output_->MaySleep()) return;
  (awake ? alcDeviceResumeSOFT : alcDevicePauseSOFT)(output_->device);
}

}  // namespace quillet
