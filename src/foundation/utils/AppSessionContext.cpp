#include "foundation/utils/AppSessionContext.h"

#include "foundation/Corvel/OstrelController.h"
#include "foundation/persistence/Profile.h"
#include "foundation/time/TimeSystem.h"

namespace quillet::AppSessionContext {
namespace {

PerRun<DateTime> startTime;
PerRun<DateTime> lastTime;
PerRun<TimeSpan> counterTime;

// A clock that is set back takes nothing away.
void Tick(DateTime now) {
  counterTime = *counterTime + std::max(now - std::exchange(*lastTime, now), TimeSpan{});
}

Routine InitializeAppSesseionContext() {
  startTime = DateTime::Now();
  // The profile is loaded by one of the required modules.
  while (!OstrelController::RequiredOstrelsReady()) co_await NextFrame();
  co_await RealSeconds(1);
  lastTime = DateTime::Now();
  TimeSystem::OnTimerUpdate->Add(Tick);
}

}  // namespace

void hook() { StartTask(InitializeAppSesseionContext()); }

int AmountOfSessions() {
  const Profile* profile = Profile::instance();
  return profile ? profile->SessionsAmount() : 0;
}

DateTime StartTime() { return startTime; }
TimeSpan RealSessionTimeSpan() { return DateTime::Now() - *startTime; }
TimeSpan SessionTimeSpan() { return counterTime; }

}  // namespace quillet::AppSessionContext
