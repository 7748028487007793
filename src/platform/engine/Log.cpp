/*
 * Passes each message with its level to the listeners of one shared signal, and turns the current
 * call stack into text.
 */
#include "platform/engine/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <span>

#include "platform/engine/PerRun.h"

namespace quillet::Log {

Signal<Level, std::string_view>& OnMessage() {
  // PerRun drops the signal when the run ends, and its listeners with it.
  static PerRun<Signal<Level, std::string_view>> signal;
  return *signal;
}

void Info(std::string_view text) { OnMessage().Fire(Level::kInfo, text); }
void Warning(std::string_view text) { OnMessage().Fire(Level::kWarning, text); }
void Error(std::string_view text) { OnMessage().Fire(Level::kError, text); }

void Exception(const std::exception& exception) {
  OnMessage().Fire(Level::kException, exception.what());
}

std::string StackText() {
  std::array<void*, 12> frames{};
  const int count = backtrace(frames.data(), frames.size());
  // The names and their pointers share one malloc block, so a single free releases them all.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                           &std::free);
  if (!names) return {};

  std::string text;
  // The first frame is StackText itself, so it is skipped.
  for (std::string_view frame : std::span(names.get(), count).subspan(1)) {
    // The folder names the player, and the absolute address differs from run to run.
    frame = frame.substr(0, frame.rfind(" ["));
    text.append(frame.substr(frame.rfind('/') + 1)).push_back('\n');
  }
  return text;
}

}  // namespace quillet::Log
