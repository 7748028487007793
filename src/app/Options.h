#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/HostSettings.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Math.h"

namespace quillet {

enum class Program { kGame, kDriver };

// What the command line, the config file and the environment ask for.
struct Options {
  static constexpr int kLongestSide = 8192;

  std::string dataFolder;
  HostSettings settings;
  std::optional<Vec2> size;

  // The driver's alone.
  uint64_t seed = 1;
  std::optional<DateTime> now;
  std::vector<std::string> resourceFolders;  // searched before the shipped assets
  std::optional<int> notification;           // the game starts from a click on this one

  // Writes no file. Throws std::invalid_argument, with one clear line, for anything wrong. Answers
  // nothing once it has printed the help or the version.
  static std::optional<Options> Parse(Program program, int argc, const char* const* argv);
};

// The frame of both programs' main: reads the options, calls `run`, and turns a failure into one
// line and an exit status, 2 for bad options and 1 for the rest.
int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& run);

// Prints the running Engine's warnings and errors on standard error; for a developer, all its log.
void PrintEngineLog();

}  // namespace quillet
