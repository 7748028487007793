/*
 * Turns requests by alias or by clip into configurations and hands them to a channel. An alias is
 * looked up in the store, its entry is copied and adjusted, and the result goes on to
 * PlayClipCustom or PlayMusicCustom; both end in Submit, which refuses a request without a clip.
 * Sounds go to the channel with the least left to play, music to its single channel. Initialize
 * has to run first, since it creates the channels: until then requests are answered with null.
 * Stops, fades and queries work on what the channels are sounding at that moment.
 */
#include "ui/SoundFrameWork/SoundSystem.h"

#include <fmt/core.h>

#include "foundation/trace/Trace.h"
#include "platform/media/AudioSource.h"
#include "ui/SoundFrameWork/SoundSource.h"
#include "ui/SoundFrameWork/SoundStore.h"

namespace quillet {
namespace {

// The clip is checked before the channel, so a missing clip is logged even when there is no
// channel. A null channel is simply returned, which tells the caller that nothing was played.
SoundSource* Submit(SoundSource* channel, SoundConfig request,
                    const char* withoutClip = "AudioClip is null") {
  if (!request.Clip) {
    if (SoundSystem::debug) Trace::LogError(withoutClip);
    return nullptr;
  }
  if (channel) channel->PlayClip(std::move(request));
  return channel;
}

// A copy of the entry that an alias found, to be changed for one request.
template <class Entry>
std::optional<Entry> CopyOf(const Entry* entry, std::string_view alias) {
  if (entry) return *entry;
  if (SoundSystem::debug) Trace::LogWarning(fmt::format("Alias: {} not found", alias));
  return std::nullopt;
}

// With useDefaults left on, the sound system's values would be taken in place of the three given
// here.
void Override(SoundParity& entry, float volume, float pitch, QueueBehaviour queue) {
  entry.useDefaults = false;
  entry.volume = volume;
  entry.pitch = pitch;
  entry.queue = queue;
}

// Takes and returns the caller's own type, so a MusicConfig reaches PlayMusicCustom as one, with
// its loop setting.
template <class Request>
Request WithFades(Request request, float fadeIn, float fadeOut, Action onFinish) {
  request.FadeInTime = fadeIn;
  request.FadeOutTime = fadeOut;
  request.OnClipFinish = std::move(onFinish);
  return request;
}

// Playing is null on an idle channel, so an alias that has ended does not match, though the
// channel still remembers it as its last clip.
bool PlaysAlias(const SoundSource* channel, std::string_view alias) {
  return channel && channel->Playing() && channel->Playing()->Alias == alias;
}

}  // namespace

void SoundSystem::Play(std::string_view alias) {
  if (SoundSystem* system = i()) system->PlayClipAlias(alias);
}

// The settings go in before the channels are built, because the number of channels, their volumes
// and their mixer groups are read from them.
void SoundSystem::Initialize(std::shared_ptr<SoundSettings> settings, SoundStore* store) {
  settings_ = std::move(settings);
  soundStore_ = store;
  ReDoSettings();
  FillReferences();
}

// Copies the whole settings base, master volumes included, and fires no volume signal. Volumes of
// the player's own therefore have to be set after this, through the setters.
void SoundSystem::ReDoSettings() {
  if (settings_) static_cast<SoundSettings&>(*this) = *settings_;
}

// Children that are already there become the first channels.
void SoundSystem::FillReferences() {
  // A store on this same node takes precedence over the one passed to Initialize.
  if (Ref<SoundStore> own = node().Get<SoundStore>()) soundStore_ = own;
  // A negative count becomes 0 here; converted to size_t directly, -1 would ask for an enormous
  // number of children.
  const size_t channels = std::max(NumberOfSoundChannels, 0);
  while (node().ChildCount() > channels) node().Child(node().ChildCount() - 1).Destroy();
  while (node().ChildCount() < channels) node().AddChild("");

  sources_.clear();
  for (Node* child : node().Children()) {
    child->SetName(fmt::format("SoundChannel-{}", sources_.size() + 1));
    sources_.push_back(AddChannel<SoundSource>(*child, masterSoundVolume,
                                               OnSoundMasterVolumeChanged, NewSoundMixerGroup));
  }
  // The music node is added after the loop over the children, so that it does not become a sound
  // channel as well.
  if (!MusicChannel) return;
  musicSource_ = AddChannel<MusicSource>(node().AddChild("MusicChannel"), masterMusicVolume,
                                         OnMusicMasterVolumeChanged, MusicMixerGroup);
}

template <class Source>
Source& SoundSystem::AddChannel(Node& on, float masterVolume, Signal<float>& masterVolumeChanged,
                                std::shared_ptr<AudioMixerGroup> group) {
  // The mixer group is set only on an audio source added here; one that was already on the node
  // keeps its own.
  if (!on.Get<AudioSource>()) on.Add<AudioSource>().outputMixerGroup = std::move(group);
  Source& channel = on.GetOrAdd<Source>();
  channel.Initialize(*on.Get<AudioSource>(), masterVolume, masterVolumeChanged,
                     [this] { return GetDefaultBehaviour(); });
  // The channel was given a callback for the default queue behaviour, not its value, so it sees
  // the current one even after ReDoSettings.
  return channel;
}

void SoundSystem::InitializeVolumes(float sound, float music) {
  SetMasterSoundVolume(sound);
  SetMasterMusicVolume(music);
}

// Clamps before storing and firing, so the channels hear the same value that is kept: 1.3 is
// stored and sent as 1.
void SoundSystem::SetMasterSoundVolume(float volume) {
  masterSoundVolume = Clamp01(volume);
  OnSoundMasterVolumeChanged.Fire(masterSoundVolume);
}

void SoundSystem::SetMasterMusicVolume(float volume) {
  masterMusicVolume = Clamp01(volume);
  OnMusicMasterVolumeChanged.Fire(masterMusicVolume);
}

// Lookups test the store through this method, not the field, so that a missing store is reported
// in debug.
const SoundStore* SoundSystem::Store() const {
  if (!soundStore_ && debug) Trace::LogWarning("No se encontró el SoundStore!");
  return soundStore_;
}

const SoundParity* SoundSystem::GetSoundByAlias(std::string_view alias) const {
  return Store() ? soundStore_->GetAlias(alias) : nullptr;
}

std::vector<const SoundParity*> SoundSystem::GetAllSoundByAlias(std::string_view alias) const {
  if (!Store()) return {};
  return soundStore_->GetAllAlias(alias);
}

const MusicParity* SoundSystem::GetMusicByAlias(std::string_view alias) const {
  return Store() ? soundStore_->GetMusicAlias(alias) : nullptr;
}

// A busy channel can be chosen: with 2, 0.5 and 3 left to play, the answer is the second.
SoundSource* SoundSystem::GetFreeAudioSource() const {
  // An idle channel has nothing left, and a tie goes to the earlier one.
  const auto least = std::ranges::min_element(sources_, {}, &SoundSource::TimeRemaining);
  // The search ends at end() only when there are no channels, and the null then makes Submit
  // answer null.
  return least != sources_.end() ? least->Get() : nullptr;
}

SoundSource* SoundSystem::PlayClipAlias(std::string_view alias, bool useDefaultValues, float fadeIn,
                                        float fadeOut, Action onFinish) {
  auto entry = CopyOf(GetSoundByAlias(alias), alias);
  if (!entry) return nullptr;
  // The argument can only switch the defaults on. Passing false leaves the entry's own choice as
  // it is.
  entry->useDefaults |= useDefaultValues;
  return PlayClipCustom(WithFades(SoundConfig::Of(*entry), fadeIn, fadeOut, std::move(onFinish)));
}

SoundSource* SoundSystem::PlayClipAlias(std::string_view alias, float volume, float pitch,
                                        QueueBehaviour queue, float fadeIn, float fadeOut,
                                        Action onFinish) {
  auto entry = CopyOf(GetSoundByAlias(alias), alias);
  if (!entry) return nullptr;
  Override(*entry, volume, pitch, queue);
  return PlayClipCustom(WithFades(SoundConfig::Of(*entry), fadeIn, fadeOut, std::move(onFinish)));
}

SoundSource* SoundSystem::PlayClipCustom(SoundConfig request) {
  // Looked for before a channel is chosen, so a repeat in the same frame takes up no second
  // channel and its caller gets the one already sounding.
  if (SoundSource* twin = SoundingSinceThisFrame(request)) return twin;
  return Submit(GetFreeAudioSource(), std::move(request), "Clip is null");
}

SoundSource* SoundSystem::PlayClipCustom(ClipPtr clip) {
  return PlayClipCustom(std::move(clip), defaultVolume);
}

SoundSource* SoundSystem::PlayClipCustom(ClipPtr clip, float volume, float pitch, float fadeIn,
                                         float fadeOut, Action onFinish, QueueBehaviour queue) {
  // A pitch of -4 becomes defaultPitch, while -3 is still used as given.
  const SoundConfig request{
      .Volume = volume, .Pitch = PitchOrDefault(pitch), .Clip = clip, .Queue = queue};
  return PlayClipCustom(WithFades(request, fadeIn, fadeOut, std::move(onFinish)));
}

// Copies of a sound started together would be heard as one sound, only louder and harsher.
SoundSource* SoundSystem::SoundingSinceThisFrame(const SoundConfig& request) const {
  // A request with a callback has to play by itself, because joining a sound that has already
  // started would drop the callback. One without a clip is left for Submit to refuse.
  if (!request.Clip || request.OnClipFinish) return nullptr;
  for (SoundSource* source : sources_) {
    const SoundConfig* playing = source->Playing();
    // Volume takes no part in the match: a request at 0.3 joins the same clip started at 1, and
    // the volume stays that of the first.
    if (source->StartedThisFrame() && playing->Clip == request.Clip &&
        playing->Pitch == request.Pitch) {
      return source;
    }
  }
  return nullptr;
}

SoundSource* SoundSystem::PlayMusicAlias(std::string_view alias, bool useDefaultValues,
                                         float fadeIn, float fadeOut, Action onFinish) {
  auto entry = CopyOf(GetMusicByAlias(alias), alias);
  if (!entry) return nullptr;
  entry->useDefaults |= useDefaultValues;
  return PlayMusicCustom(WithFades(MusicConfig(*entry), fadeIn, fadeOut, std::move(onFinish)));
}

SoundSource* SoundSystem::PlayMusicAlias(std::string_view alias, float volume, float pitch,
                                         LoopBehaviour loop, QueueBehaviour queue, float fadeIn,
                                         float fadeOut, Action onFinish) {
  auto entry = CopyOf(GetMusicByAlias(alias), alias);
  if (!entry) return nullptr;
  Override(*entry, volume, pitch, queue);
  // Override knows only the fields that sounds and music share, so the loop is set here.
  entry->loop = loop;
  return PlayMusicCustom(WithFades(MusicConfig(*entry), fadeIn, fadeOut, std::move(onFinish)));
}

// There is no search for a twin and no choice of channel, as music has just one. When MusicChannel
// is off that channel is null, and so is the answer.
SoundSource* SoundSystem::PlayMusicCustom(MusicConfig request) {
  return Submit(musicSource_, std::move(request));
}

SoundSource* SoundSystem::PlayMusicCustom(ClipPtr clip) {
  return PlayMusicCustom(std::move(clip), defaultVolume);
}

SoundSource* SoundSystem::PlayMusicCustom(ClipPtr clip, float volume) {
  return PlayMusicCustom(std::move(clip), volume, defaultMusicLoop);
}

SoundSource* SoundSystem::PlayMusicCustom(ClipPtr clip, float volume, bool loop, float pitch,
                                          float fadeIn, float fadeOut, Action onFinish,
                                          QueueBehaviour queue) {
  // The loop is already a plain yes or no here, so a SoundConfig can carry it without a
  // LoopBehaviour to resolve.
  const SoundConfig request{
      .Volume = volume, .Pitch = PitchOrDefault(pitch), .Clip = clip, .Queue = queue, .Loop = loop};
  return Submit(musicSource_, WithFades(request, fadeIn, fadeOut, std::move(onFinish)));
}

// Without a music channel nothing happens and onFinish does not run.
void SoundSystem::FadeMusic(float time, float targetVolume, Action onFinish) {
  if (musicSource_) musicSource_->FadeTo(time, targetVolume, std::move(onFinish));
}

void SoundSystem::FadeSound(SoundSource& source, float time, float targetVolume, Action onFinish) {
  source.FadeTo(time, targetVolume, std::move(onFinish));
}

// Fades the first channel that sounds the alias. False means that none did, and that onFinish will
// not run.
bool SoundSystem::FadeSound(std::string_view alias, float time, float targetVolume,
                            Action onFinish) {
  SoundSource* source = SearchSoundSourcePlayingThisAlias(alias);
  if (source) FadeSound(*source, time, targetVolume, std::move(onFinish));
  return source != nullptr;
}

SoundSource* SoundSystem::SearchSoundSourcePlayingThisAlias(std::string_view alias) const {
  for (SoundSource* source : sources_) {
    if (PlaysAlias(source, alias)) return source;
  }
  return nullptr;
}

bool SoundSystem::IsPlayingSound(std::string_view alias) const {
  return SearchSoundSourcePlayingThisAlias(alias) != nullptr;
}

bool SoundSystem::IsPlayingMusic(std::string_view alias) const {
  return PlaysAlias(musicSource_, alias);
}

// Stops at most one channel, the first in order that sounds this clip. If none does, onFinish is
// not run.
void SoundSystem::StopClip(const ClipPtr& clip, float fadeOut, Action onFinish) {
  for (SoundSource* source : sources_) {
    const SoundConfig* playing = source->Playing();
    if (playing && playing->Clip == clip) return source->StopPlaying(fadeOut, std::move(onFinish));
  }
}

// Goes by the clips that share the alias, so a sound started directly from one of those clips is
// stopped too. Each call gets its own copy of onFinish, which can therefore run more than once
// when several of the clips are sounding.
void SoundSystem::StopClipAlias(std::string_view alias, float fadeOut, Action onFinish) {
  for (const SoundParity* entry : GetAllSoundByAlias(alias))
    StopClip(entry->clip, fadeOut, onFinish);
}

void SoundSystem::StopMusic(float fadeOut, Action onFinish) {
  if (musicSource_) musicSource_->StopPlaying(fadeOut, std::move(onFinish));
}

}  // namespace quillet
