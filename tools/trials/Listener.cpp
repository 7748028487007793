/*
 * Tests the sound of a running game by setting the loudness of its recording beside that of the
 * music's clip. While the game plays, MusicStarted and then SetClocks place the start of the music
 * on the recording's timeline, and stretches of time are filed by what should be heard in them.
 * Faults then loads the recording, corrects the start of the music from the tuning stretch, and
 * tests the stretches one kind after another. The correction comes first because the tests of
 * music and effects look up the clip through that start.
 */
#include "trials/Listener.h"

#include <cmath>
#include <numeric>
#include <thread>

#include "driver/Driver.h"
#include "platform/desktop/OpenAlMixer.h"
#include "platform/engine/Time.h"
#include "ui/SoundFrameWork/SoundSource.h"
#include "ui/SoundFrameWork/SoundStore.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet::trials {
namespace {

constexpr double kMostDrift = 0.25;
constexpr double kStep = 0.5;
constexpr double kAudible = 60;  // of 32,768: a stretch of the clip worth listening for
constexpr double kSilent = 20;
constexpr double kLeastOfTheMusic = 0.5;
constexpr double kMostOfTheMusic = 1.25;  // two copies at once are 1.4 times as loud
constexpr double kEffectsOverMusic = 1.4;
constexpr double kBeat = 0.05;
constexpr double kFine = 0.01;
constexpr double kMostError = 1;  // of the music's start, as the file's length tells it
// The loudness of the music heard follows that of its clip beat by beat, near 1 at the right place;
// a voice that lags, or two at once, fall well below.
constexpr double kLeastLikeness = 0.9;
constexpr double kMostStepOverUsual = 2;
constexpr double kEdge = 0.002;       // on each side of where the sound stops or starts
constexpr double kNoticeSlack = 0.1;  // between a notice and the length of the recording then

std::string Say(const Listener::Stretch& stretch, const std::string& heard) {
  return fmt::format("{}, {:.1f} to {:.1f} s of the recording: {}", stretch.what, stretch.from,
                     stretch.to, heard);
}

// Pearson's correlation, from -1 to 1. It ignores level: 1, 2, 3 against 10, 20, 30 gives 1, so
// loudness has to be judged apart. A flat series gives 0 instead of a division by zero. y must be
// at least as long as x.
double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
  const auto mean = [](const std::vector<double>& v) {
    return std::accumulate(v.begin(), v.end(), 0.0) / std::ssize(v);
  };
  const double mx = mean(x);
  const double my = mean(y);
  double xy = 0;
  double xx = 0;
  double yy = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    xy += (x[i] - mx) * (y[i] - my);
    xx += (x[i] - mx) * (x[i] - mx);
    yy += (y[i] - my) * (y[i] - my);
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

}  // namespace

void WallPace::operator()(const Action& runFrame) {
  using namespace std::chrono;
  std::this_thread::sleep_until(next_);
  // Counted from the time last due, not from now, so that lateness is made up: after a frame of 50
  // ms at 60 a second, the next ones start without sleep until the schedule is met again.
  next_ += duration_cast<Clock::duration>(duration<double>(1.0 / Driver::kFramesPerSecond));
  runFrame();
}

void Listener::WaitUntil(double heard) {
  while (Now() < heard) Wait(0.25);
}

void Listener::MusicStarted() {
  const SoundSystem* sound = SoundSystem::i();
  const MusicParity* music = sound ? sound->GetMusicByAlias("music") : nullptr;
  Require(music && music->clip, "The game has no music");
  clip_ = Loudness::OfClip(music->clip->File());
  lap_ = music->clip->Length();
  musicStart_ = Time::Real();
}

void Listener::SetClocks() {
  heardAt_ = Now();
  playedAt_ = Time::Real();
  // Turns the start from the game's time into the recording's, so this may run only once after
  // MusicStarted. Music started at 12.0 s, with the clocks set at 15.0 s and 2.5 s recorded, gives
  // 2.5 - 3.0 = -0.5: the start may lie before the recording.
  musicStart_ = heardAt_ - (playedAt_ - musicStart_);
}

void Listener::RequireInStep() const {
  // Positive when the recording has run ahead: 10.0 s recorded against 9.7 s played is 0.3, over
  // the limit.
  const double drift = (Now() - heardAt_) - (Time::Real() - playedAt_);
  Require(std::abs(drift) < kMostDrift,
          "The frames fell {:.2f} s out of step with the recording; the sound can only be "
          "checked on a machine that keeps up with 60 frames a second",
          drift);
}

void Listener::NoteFrame() {
  for (const std::string& popup : Driver::Popups()) popups_.insert(popup);
  const SoundSystem* system = SoundSystem::i();
  if (!system) return;
  for (const Node* child : system->node().Children()) {
    const Ref<SoundSource> channel = child->Get<SoundSource>();
    if (channel && channel->StartedThisFrame()) {
      started_.push_back(fmt::format("{:.2f} {}", Now(), channel->LastClipPlayed()->Clip->Name()));
    }
  }
}

std::vector<std::string> Listener::Faults() {
  const Loudness heard = Loudness::OfRecording(recording_);
  std::vector<std::string> faults;
  double likeness = -1;
  double start = musicStart_;
  // Likeness measures from musicStart_, so the best start waits in a local until the loop is over.
  // A positive shift means that the clip was further on than thought: from 3.00 s, a best shift of
  // 0.20 puts the start at 2.80 s.
  for (double shift = -kMostError; shift <= kMostError; shift += kFine) {
    const double each = Likeness(heard, tuning_, shift);
    if (each > likeness) std::tie(likeness, start) = std::pair(each, musicStart_ - shift);
  }
  if (likeness < kLeastLikeness) faults.push_back(Say(tuning_, "the music cannot be found"));
  musicStart_ = start;

  for (const auto& [stretch, alone] : music_) {
    if (auto fault = MusicFault(heard, stretch, alone)) faults.push_back(*fault);
  }
  for (const Stretch& stretch : silences_) {
    const double rms = heard.Rms(stretch.from, stretch.to);
    if (rms > kSilent) faults.push_back(Say(stretch, fmt::format("RMS {:.0f}, not silence", rms)));
  }
  for (const Stretch& stretch : effects_) {
    const double rms = heard.Rms(stretch.from, stretch.to);
    const double music = MusicRms(stretch.from, stretch.to);
    // Over music of 500 an effect needs 700. Over music of 0 the ratio alone would let silence
    // pass, hence the second test.
    if (rms < kEffectsOverMusic * music || rms < kSilent) {
      faults.push_back(Say(stretch, fmt::format("RMS {:.0f} over music of {:.0f}", rms, music)));
    }
  }
  for (const Stretch& pause : pauses_) {
    if (auto fault = PauseFault(heard, pause)) faults.push_back(*fault);
  }
  return faults;
}

std::optional<std::string> Listener::PauseFault(const Loudness& heard, const Stretch& pause) {
  // The yardstick is the second of music that ends a little before the notice, to keep the fade
  // out of it. With a usual step of 300, steps of up to 600 pass.
  const double usual = heard.RmsStep(pause.from - 1 - kNoticeSlack, pause.from - kNoticeSlack);
  const std::optional<double> stopped =
      heard.SilenceFrom(pause.from - kNoticeSlack, pause.to + kNoticeSlack);
  if (!stopped) return Say(pause, "the sound went on through the pause");
  const std::optional<double> started = heard.SoundFrom(*stopped, pause.to + 1);
  if (!started) return Say(pause, "the sound did not come back");
  const int out = heard.LargestStep(*stopped - kEdge, *stopped + kEdge);
  const int in = heard.LargestStep(*started - kEdge, *started + kEdge);
  if (std::max(out, in) <= kMostStepOverUsual * usual) return std::nullopt;
  return Say(pause, fmt::format("steps of {} as the sound stops at {:.2f} s and {} as it starts at "
                                "{:.2f} s, where the music's usual step is {:.0f}",
                                out, *stopped, in, *started, usual));
}

double Listener::MusicRms(double from, double to) const {
  double squares = 0;
  double length = 0;
  for (double t = from; t < to; t += kStep) {
    const double step = std::min(kStep, to - t);
    // Wraps any later lap onto the clip; adding lap_ keeps the place from going negative for times
    // up to a lap before the start. With a lap of 60 s and a start at 3 s, the time 70 s falls at
    // 7 s.
    const double place = std::fmod(t - musicStart_ + lap_, lap_);
    const double rms = clip_.Rms(place, std::min(place + step, static_cast<double>(lap_)));
    // Weighted by time, since the last step may be short: 1.2 s is taken as 0.5, 0.5 and 0.2.
    squares += rms * rms * step;
    length += step;
  }
  return length > 0 ? OpenAlMixer::kMixGain * std::sqrt(squares / length) : 0;
}

std::optional<std::string> Listener::MusicFault(const Loudness& heard, const Stretch& stretch,
                                                bool alone) const {
  // Half a second at a time, so that the average of a long stretch cannot hide a gap. Where the
  // clip itself is quieter than kAudible nothing is asked; where it has 800, less than 400 is a
  // fault.
  for (double t = stretch.from; t + kStep <= stretch.to; t += kStep) {
    const double expected = MusicRms(t, t + kStep);
    const double rms = heard.Rms(t, t + kStep);
    if (expected >= kAudible && rms < kLeastOfTheMusic * expected) {
      return Say(stretch, fmt::format("no music at {:.1f} s (RMS {:.0f} where the clip has {:.0f})",
                                      t, rms, expected));
    }
  }
  if (!alone) return std::nullopt;
  const double ratio = heard.Rms(stretch.from, stretch.to) / MusicRms(stretch.from, stretch.to);
  if (ratio > kMostOfTheMusic) {
    return Say(stretch, fmt::format("the music is {:.2f} times as loud as its clip", ratio));
  }
  double likeness = -1;
  // The frames may have drifted this far from the recording and still pass RequireInStep, so the
  // best place within that range counts.
  for (double shift = -kMostDrift; shift <= kMostDrift; shift += kFine) {
    likeness = std::max(likeness, Likeness(heard, stretch, shift));
  }
  if (likeness < kLeastLikeness) {
    return Say(stretch,
               fmt::format("the music is not where its clip is (likeness {:.2f})", likeness));
  }
  return std::nullopt;
}

double Listener::Likeness(const Loudness& heard, const Stretch& stretch, double shift) const {
  std::vector<double> ours;
  std::vector<double> clips;
  for (double t = stretch.from; t + kBeat <= stretch.to; t += kBeat) {
    ours.push_back(heard.Rms(t, t + kBeat));
    const double place = std::fmod(t + shift - musicStart_ + lap_, lap_);
    clips.push_back(clip_.Rms(place, place + kBeat));
  }
  return Correlation(ours, clips);
}

}  // namespace quillet::trials
