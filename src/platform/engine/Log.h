#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/Signal.h"

namespace quillet {

// The engine's own log. It goes nowhere by itself: the host prints it, and tests watch it.
namespace Log {

enum class Level { kInfo, kWarning, kError, kException };

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& exception);

Signal<Level, std::string_view>& OnMessage();

// The caller's stack, one frame a line, for error reports.
std::string StackText();

}  // namespace Log

// Runs game code on the engine's behalf: an exception is reported and goes no further.
template <class Function>
void Guarded(Function&& function) {
  try {
    function();
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  }
}

}  // namespace quillet
