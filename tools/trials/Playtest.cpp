/*
 * Runs the game under a Driver and writes a shell script that plays the same session again. Start
 * writes the game's command line and opens a here-document, Run adds each command to it, and
 * CutPower or KillProcess closes it. Settings and the time of the next start outlive the driver in
 * options_, so a restart carries on from them.
 */
#include "trials/Playtest.h"

#include <unistd.h>

#include <filesystem>

#include "driver/Autoplayer.h"
#include "driver/Commands.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"

namespace quillet::trials {
namespace {

std::string AsOption(DateTime time) { return time.Format("yyyy-MM-ddTHH:mm:ssZ"); }

}  // namespace

Playtest::Playtest(std::string folder, uint64_t seed)
    : folder_(std::move(folder)),
      options_{.dataFolder = folder_ + "/data", .seed = seed, .now = VirtualClock::DefaultStart()},
      chance_(seed),
      script_(folder_ + "/" + kReplayScript) {
  // At once, or a forked process would write it again.
  script_ << "cd " << folder_ << " && rm -rf replayed" << std::endl;
}

void Playtest::SkipToLevel(int level) {
  {
    // The game writes the veteran's save, and is closed before the folder is copied.
    const Driver veteran{options_, [level] { Autoplayer::SaveVeteran(level); }};
  }
  std::filesystem::copy(DataFolder(), folder_ + "/first");
  // This has to be written before Start, or the line would land among the commands for the game.
  script_ << "cp -r first replayed\n";
}

void Playtest::Set(std::string_view key, std::string_view value) {
  options_.settings.Set(key, value);
  // Kept beside options_ so that Start can list in the script just what was set here.
  settings_.Set(key, value);
  if (Running()) Do("set {} {}", key, value);
}

void Playtest::SetRemoteValues(const Json& values) {
  const std::string file = folder_ + "/remote.json";
  std::ofstream(file) << values.Dump();
  Set("remote_config.url", "file://" + file);
}

void Playtest::Start() {
  CutPower();
  script_ << fmt::format("\"$1\" --data replayed --seed {} --now {}", options_.seed,
                         AsOption(*options_.now));
  if (options_.size) script_ << fmt::format(" --size {}x{}", options_.size->x, options_.size->y);
  for (const std::string& key : settings_.Keys()) {
    script_ << fmt::format(" --set {}={}", key, settings_[key].AsString());
  }
  script_ << " <<END" << std::endl;
  driver_.emplace(options_, [this] {
    // Ahead of prepare, so that errors raised there are caught too.
    WatchForErrors();
    if (prepare) prepare();
  });
  if (aroundFrame) driver_->aroundFrame = aroundFrame;
}

void Playtest::CutPower() {
  if (!driver_) return;
  script_ << (Running() ? "kill\nEND\n" : "END\n") << std::flush;
  // The clock is the driver's, so it is read before the driver is destroyed. The next start comes
  // a second later.
  StartAt(driver_->DeviceClock().now.AddSeconds(1));
  driver_.reset();
}

void Playtest::KillProcess() {
  // Flushed by hand, because _exit runs no destructors and would lose what is still in the buffer.
  script_ << "kill\nEND\n" << std::flush;
  _exit(EXIT_SUCCESS);
}

DateTime Playtest::Now() { return driver_->DeviceClock().now; }

// The trip through text drops fractions of a second, so that the game starts at the very time that
// --now gives in the script.
void Playtest::StartAt(DateTime now) { options_.now = DateTime::Parse(AsOption(now)); }

bool Playtest::Run(const std::string& command) {
  // Written and flushed before it is run, so that a command that brings the process down is still
  // in the script.
  script_ << command << std::endl;
  return RunCommand(*driver_, command)["ok"].AsBool();
}

void Playtest::RequireNoErrors() {
  // The errors are not cleared here, so one error fails later checks as well.
  Require(errors_.empty(), "The game reported: {}", Strings::Join(errors_, "\n"));
}

void Playtest::WatchForErrors() {
  Service<Journal>().onRecorded.Add([this](const Json& line) {
    if (line["service"] != "crash" || line["call"] != "error") return;
    errors_.push_back(line["args"]["message"].AsString());
  });
  Log::OnMessage().Add([this](Log::Level level, std::string_view text) {
    if (level >= Log::Level::kError) errors_.emplace_back(text);
  });
}

}  // namespace quillet::trials
