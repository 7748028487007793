/*
 * Counts start-up time and reports a slow start or a late module. Advance moves the clock, and
 * IdleSeconds mirrors its branches, so a change to one needs the same change in the other. The 30
 * and 60 second marks are first only traced, and Promote logs them as errors once the game starts
 * or 90 seconds have passed.
 */
#include "foundation/Corvel/StartUpWatchdog.h"

#include <fmt/core.h>

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/trace/Trace.h"

namespace quillet {
namespace {

constexpr int kSlow = 30;
constexpr int kVerySlow = 60;
constexpr int kLate = 90;

std::string SlowStartText(int seconds) {
  return fmt::format("La App ha tardado mas de {} segundos en iniciar", seconds);
}

}  // namespace

void StartUpWatchdog::ModuleStarted(const std::string& name, bool required) {
  initRuntimeOstrelTimes.push_back({DateTime::Now(), name, required});
}

void StartUpWatchdog::ModuleReady(const std::string& name) {
  std::erase_if(initRuntimeOstrelTimes, [&](const auto& entry) { return entry.Name == name; });
}

void StartUpWatchdog::Advance(float seconds, bool gameStarted) {
  if (timeToInit > kLate) {
    if (gameStarted) ReportLateModules();
    // Must come before Promote, which sets nonFatalsFired and so keeps this text from repeating. A
    // game that has started was promoted already and skips it.
    if (!nonFatalsFired) Trace::Report(SlowStartText(kLate));
    return Promote();
  }
  // One waiting module is enough to stop the clock, and the time passed meanwhile is not added.
  if (std::ranges::any_of(waitingUserDic, [](const auto& entry) { return entry.second; })) return;
  timeToInit += seconds;
  if (gameStarted) return;
  // The exchange runs only past the mark, so each text is sent once.
  if (timeToInit > kSlow && !std::exchange(timeoutFired, true)) Trace::Report(SlowStartText(kSlow));
  if (timeToInit > kVerySlow && !std::exchange(timeoutFired2, true)) {
    Trace::Report(SlowStartText(kVerySlow));
  }
}

double StartUpWatchdog::IdleSeconds(bool gameStarted) const {
  if (timeToInit > kLate) {
    if (!nonFatalsFired) return 0;
    if (!gameStarted) return Time::kForever;
    double idle = Time::kForever;
    for (const InitOstrelTime& entry : initRuntimeOstrelTimes) {
      if (entry.IsRequired || entry.NonFatalFired || entry.Name == kStartGameModule) continue;
      // An optional module started 70 seconds ago leaves 20. An overdue one gives a negative
      // number, which is raised to 0 below.
      idle = std::min(idle, kLate - (DateTime::Now() - entry.Time).TotalSeconds());
    }
    return std::max(idle, 0.0);
  }
  if (std::ranges::any_of(waitingUserDic, [](const auto& entry) { return entry.second; })) {
    return Time::kForever;
  }
  // Before the game starts each frame must be counted. Afterwards only the 90 second mark matters.
  return gameStarted ? Time::RealSecondsFor(kLate - timeToInit) : 0;
}

void StartUpWatchdog::Promote() {
  if (std::exchange(nonFatalsFired, true)) return;
  if (timeoutFired) Trace::LogError(SlowStartText(kSlow));
  if (timeoutFired2) Trace::LogError(SlowStartText(kVerySlow));
}

void StartUpWatchdog::ReportLateModules() {
  for (InitOstrelTime& entry : initRuntimeOstrelTimes) {
    if (entry.IsRequired || entry.NonFatalFired || entry.Name == kStartGameModule) continue;
    // Measured from the module's own start by the date clock, so waiting for the user counts here.
    if ((DateTime::Now() - entry.Time).TotalSeconds() <= kLate) continue;
    entry.NonFatalFired = true;
    Trace::LogError("Un Módulo no requerido de nombre " + entry.Name +
                    " no terminó su inicio en 90 secs. Posiblemente sin afección de usuario. "
                    "Revisa Breadcrumps");
  }
}

}  // namespace quillet
