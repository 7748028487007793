#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "trials/Loudness.h"
#include "trials/Playtest.h"

namespace quillet::trials {

// Frames keep to the clock on the wall, so that the game's sounds line up with the recording.
class WallPace {
 public:
  void operator()(const Action& runFrame);

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point next_ = Clock::now();
};

// Listens to a recording of the game as a player would: the music heard where the game plays it,
// at the level of its clip and once, silence where there should be, and effects at their action.
// Times are seconds of the recording, which is still being written while the game plays.
class Listener {
 public:
  struct Stretch {
    std::string what;
    double from, to;
  };

  Listener(Playtest& game, std::string recording) : game_(game), recording_(std::move(recording)) {}

  double Now() const { return Loudness::SecondsWritten(recording_); }
  void Wait(double seconds) { game_.Do("wait {}", seconds); }
  void WaitUntil(double heard);

  // Once the game has started the music, which is then expected from there on, lap after lap.
  void MusicStarted();
  // The device opens its file only after the first sound, so the two clocks are set side by side
  // later, while the recording runs.
  void SetClocks();
  // The recording and the game's clock must not drift apart, or nothing here would line up.
  void RequireInStep() const;
  double Lap() const { return musicStart_ + lap_; }

  // Call after each frame.
  void NoteFrame();
  const std::vector<std::string>& Started() const { return started_; }
  const std::set<std::string>& Popups() const { return popups_; }

  // Music, and nothing else: a gap, a second copy or a lag is a fault.
  void MusicAlone(Stretch stretch) { music_.push_back({std::move(stretch), /*alone=*/true}); }
  // Music, whatever else sounds.
  void MusicUnder(Stretch stretch) { music_.push_back({std::move(stretch), /*alone=*/false}); }
  void Silence(Stretch stretch) { silences_.push_back(std::move(stretch)); }
  void Effects(Stretch stretch) { effects_.push_back(std::move(stretch)); }
  // A pause, from its notice to that of its end. The sound fades out and back in again: a step at
  // either end larger than twice the music's usual one is heard as a click.
  void Paused(Stretch stretch) { pauses_.push_back(std::move(stretch)); }
  // Where the music starts in the recording is known only to a few tenths of a second, from the
  // length of the file when the game started it; a stretch of music alone tells it exactly.
  void Tune(Stretch stretch) { tuning_ = std::move(stretch); }

  // After the game has quit. Answers one line for each fault heard.
  std::vector<std::string> Faults();

 private:
  // What the clip holds at that moment of the recording, had the music played on from its start,
  // as loud as the device mixes it.
  double MusicRms(double from, double to) const;
  std::optional<std::string> MusicFault(const Loudness& heard, const Stretch& stretch,
                                        bool alone) const;
  double Likeness(const Loudness& heard, const Stretch& stretch, double shift) const;
  static std::optional<std::string> PauseFault(const Loudness& heard, const Stretch& pause);

  Playtest& game_;
  std::string recording_;
  Loudness clip_;
  float lap_ = 0;
  double musicStart_ = 0;  // in the game's time, then in the recording's
  double heardAt_ = 0;
  double playedAt_ = 0;
  Stretch tuning_;
  std::vector<std::string> started_;  // each sound, as the game started it
  std::set<std::string> popups_;      // each that was open at the end of a frame
  std::vector<std::pair<Stretch, bool>> music_;
  std::vector<Stretch> silences_;
  std::vector<Stretch> effects_;
  std::vector<Stretch> pauses_;
};

}  // namespace quillet::trials
