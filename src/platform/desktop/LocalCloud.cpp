/*
 * Serves the desktop's cloud, analytics and crash reporting by writing their calls to the Journal.
 * The dependency check alone answers its caller, and reports kAvailable.
 */
#include "platform/desktop/LocalCloud.h"

#include "platform/desktop/Journal.h"
#include "platform/engine/Service.h"

namespace quillet {
namespace {

// Shared by the crash methods, so that their entries carry the same service name and differ in
// call and args.
void RecordCrash(std::string_view call, Json args) {
  Service<Journal>().Record("crash", call, std::move(args));
}

}  // namespace

void LocalCloud::CheckAndFixDependencies(std::function<void(int status)> answer) {
  Service<Journal>().Record("cloud", "check");
  // Posted, so the caller's code does not run inside its own call. The answer is moved into the
  // task, as the parameter is gone by then.
  PostToMainThread([answer = std::move(answer)] { answer(kAvailable); });
}

void LocalCloudAnalytics::LogEvent(const std::string& name, const Json& parameters) {
  Service<Journal>().Record("analytics", "event",
                            Json::Object({{"name", name}, {"parameters", parameters}}));
}

void LocalCrashReporting::Log(const std::string& line) {
  RecordCrash("log", Json::Object({{"line", line}}));
}

void LocalCrashReporting::RecordException(const std::string& message, const std::string& stack) {
  RecordCrash("error", Json::Object({{"message", message}, {"stack", stack}}));
}

void LocalCrashReporting::SetCustomKey(const std::string& key, const std::string& value) {
  RecordCrash("key", Json::Object({{"key", key}, {"value", value}}));
}

void LocalCrashReporting::SetUserId(const std::string& id) {
  RecordCrash("user", Json::Object({{"id", id}}));
}

}  // namespace quillet
