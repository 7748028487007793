#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"

namespace quillet {

// The start-up clock. It reports a start-up that is slow, and modules that never finish.
class StartUpWatchdog {
 public:
  void ModuleStarted(const std::string& name, bool required);
  void ModuleReady(const std::string& name);
  void SetWaitingForUser(const std::string& name, bool waiting) { waitingUserDic[name] = waiting; }

  void Advance(float seconds, bool gameStarted);
  // Real seconds for which Advance will do nothing but count.
  double IdleSeconds(bool gameStarted) const;
  // Turns the breadcrumbs of a slow start into reports. Only the first call acts.
  void Promote();
  float Seconds() const { return timeToInit; }

 private:
  struct InitOstrelTime {
    DateTime Time;
    std::string Name;
    bool IsRequired = false;
    bool NonFatalFired = false;
  };

  void ReportLateModules();

  std::vector<InitOstrelTime> initRuntimeOstrelTimes;
  std::map<std::string, bool> waitingUserDic;
  bool timeoutFired = false;
  bool timeoutFired2 = false;
  bool nonFatalsFired = false;
  float timeToInit = 0;
};

}  // namespace quillet
