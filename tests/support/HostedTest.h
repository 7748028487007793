#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "support/Paths.h"
#include "support/TempFolder.h"

namespace quillet {

class DiskFiles;
struct HostSettings;

// What EngineTest and GameTest share: a data folder, the passing of time, and a record of the
// journal and of the engine's log. An exception that reaches the log fails the test, unless the
// test takes it with TakeExceptions.
class HostedTest : public testing::Test {
 protected:
  ~HostedTest() override;

  virtual void Frames(int count = 1) = 0;
  void Wait(double seconds);
  // Runs frames until the condition holds, and answers false if it has not after that long.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

  // The arguments of each such call to an outside service, oldest first.
  std::vector<Json> Calls(std::string_view service, std::string_view call) const;
  // What has reached crash reporting through Trace::LogError, and as breadcrumbs.
  std::vector<std::string> ReportedErrors() const;
  std::vector<std::string> Breadcrumbs() const;
  std::vector<std::string> Logged(Log::Level level) const;
  std::vector<std::string> TakeExceptions();

  static HostSettings& Settings();
  static DiskFiles& Disk();

  // Starts recording the running engine.
  void Watch();

  TempFolder dataFolder;
  TempFolder resourceFolder;  // searched before the shipped assets
  std::vector<Json> journal;

 private:
  std::vector<std::string> CrashTexts(std::string_view call, std::string_view member) const;

  struct Message {
    Log::Level level;
    std::string text;
  };
  std::vector<Message> log_;
};

}  // namespace quillet
