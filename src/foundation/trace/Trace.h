#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

// The game's log. It writes to crash reporting alone, through the cloud call queue.
namespace quillet::Trace {

// Notes for the reader of the code. They go nowhere.
inline void Log(std::string_view) {}
inline void LogWarning_NoReport(std::string_view) {}
inline void LogError_NoReport(std::string_view) {}

void Report(std::string text);             // a breadcrumb
void LogWarning(const std::string& text);  // a breadcrumb with the stack
void LogError(std::string text);           // a non-fatal report, once a run for each text
void Assert(bool condition, std::string text);
void RegisterCrashlyticsCustomKey(std::string key, std::string value);

template <class... Args>
void LogFormat(fmt::format_string<Args...>, Args&&...) {}
template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
  LogWarning(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
  LogError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace quillet::Trace
