#include "foundation/trace/Trace.h"

#include <set>

#include "foundation/trace/Firebase_Template.h"
#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Service.h"
#include "platform/services/CrashReporting.h"

namespace quillet::Trace {
namespace {

// An error, with the stack of the place that logged it instead of the place that sends it.
struct TraceException {
  std::string message;
  std::string oldStackTrace;
};

// A fault that recurs, as one in a remote value that is read before every level does, is sent once
// a run: the same report again would tell nothing new.
PerRun<std::set<std::string, std::less<>>> sentErrors;

}  // namespace

void Report(std::string text) {
  Firebase_Template::DoFirebaseAction(
      [text = std::move(text)] { Service<CrashReporting>().Log(text); });
}

void LogWarning(const std::string& text) {
  Report("Warning: " + text + "\n" + quillet::Log::StackText());
}

void LogError(std::string text) {
  if (!sentErrors->insert(text).second) return;
  Firebase_Template::DoFirebaseAction(
      [error = TraceException{std::move(text), quillet::Log::StackText()}] {
        Service<CrashReporting>().RecordException(error.message, error.oldStackTrace);
      });
}

void Assert(bool condition, std::string text) {
  if (!condition) LogError(std::move(text));
}

void RegisterCrashlyticsCustomKey(std::string key, std::string value) {
  Firebase_Template::DoFirebaseAction([key = std::move(key), value = std::move(value)] {
    Service<CrashReporting>().SetCustomKey(key, value);
  });
}

}  // namespace quillet::Trace
