#include "platform/desktop/OpenAlMixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>

#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/media/VorbisFile.h"

namespace quillet {
namespace {

// Together they hold three quarters of a second of stereo.
constexpr int kBuffers = 8;
constexpr size_t kSamplesPerBuffer = 8192;

constexpr std::chrono::seconds kSilenceBeforeSleep{2};

}  // namespace

struct OpenAlMixer::Output {
  Output() { alcMakeContextCurrent(context); }
  ~Output() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  // The back end that writes a wave file spoils it when it is woken again.
  bool MaySleep() const {
    return std::string_view(alcGetString(device, ALC_ALL_DEVICES_SPECIFIER)) != "Wave File Writer";
  }

  ALCdevice* const device = alcOpenDevice(nullptr);
  ALCcontext* const context = device ? alcCreateContext(device, nullptr) : nullptr;
};

// One file, decoded a little ahead of what is heard.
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

  bool Audible() const { return audible_; }

  void Tune(SoundDevice::Tuning tuning) {
    alSourcef(source_, AL_GAIN, tuning.gain);
    alSourcef(source_, AL_PITCH, tuning.pitch);
    audible_ = tuning.gain > 0;
  }

  void Hold() { alSourcePause(source_); }

  // Answers false once all has been heard.
  bool Feed() {
    for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      Queue(buffer);
    }
    if (Ask(AL_BUFFERS_QUEUED) == 0) return false;
    // At the start, after a hold, and after running dry.
    if (Ask(AL_SOURCE_STATE) != AL_PLAYING && Ask(AL_BUFFERS_PROCESSED) == 0) alSourcePlay(source_);
    return true;
  }

 private:
  ALint Ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  void Queue(ALuint buffer) {
    std::array<int16_t, kSamplesPerBuffer> room;
    const auto samples = file_.Read(room);
    if (samples.empty()) return;
    alBufferData(buffer, file_.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(samples.size_bytes()), file_.SampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
  }

  VorbisFile file_;
  ALuint source_ = 0;
  std::array<ALuint, kBuffers> buffers_{};
  bool audible_ = false;
};

OpenAlMixer::OpenAlMixer() : output_(std::make_unique<Output>()), awake_(HasDevice()) {}
OpenAlMixer::~OpenAlMixer() = default;

bool OpenAlMixer::HasDevice() const { return output_->context != nullptr; }

void OpenAlMixer::Play(SoundDevice::Voice voice, const std::string& file,
                       SoundDevice::Tuning tuning) {
  if (file.empty()) return;
  try {
    streams_[voice] = std::make_unique<Stream>(file);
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
  if (paused_) {
    for (const auto& [voice, stream] : streams_) stream->Hold();
    return SetAwake(false);
  }
  std::erase_if(streams_, [](const auto& entry) { return !entry.second->Feed(); });
  const auto now = std::chrono::steady_clock::now();
  if (std::ranges::any_of(streams_, [](const auto& entry) { return entry.second->Audible(); })) {
    lastHeard_ = now;
  }
  SetAwake(now - lastHeard_ < kSilenceBeforeSleep);
}

void OpenAlMixer::SetAwake(bool awake) {
  if (std::exchange(awake_, awake) == awake || !output_->MaySleep()) return;
  (awake ? alcDeviceResumeSOFT : alcDevicePauseSOFT)(output_->device);
}

}  // namespace quillet
