/*
 * Turns the command line, the environment and a JSON file into Options, and gives both programs
 * one path for errors. Parse has the library fill the raw Arguments, then Check converts them and
 * throws on a bad value. Host settings are laid in layers, the later over the earlier: for the
 * game its locale, then the config file, then each --set in the order given. RunProgram turns an
 * exception into a line on standard error and an exit status.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <filesystem>

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

constexpr int kFailed = 1;
constexpr int kBadOptions = 2;

// The command line, before its values are checked.
struct Arguments {
  // An empty optional means that the option was not given, which leaves the default to Check and
  // Options.
  std::optional<std::string> data;
  std::optional<std::string> config;
  std::vector<std::string> settings;
  std::optional<std::string> size;
  std::optional<std::string> seed;
  std::optional<std::string> now;
  std::vector<std::string> resources;
  std::optional<int> notification;
};

const char* NameOf(Program program) {
  return program == Program::kGame ? "quillet" : "quillet-drive";
}

void Require(bool good, const char* otherwise) {
  if (!good) throw std::invalid_argument(otherwise);
}

void Declare(CLI::App& app, Program program, Arguments& to) {
  // The library keeps a reference to `into` and writes it during the parse, so the Arguments must
  // outlive that. Without extra arguments, a repeatable option takes one value each time: "--set
  // a=1 --set b=2".
  const auto add = [&](const char* name, const char* value, auto& into, const char* meaning) {
    return app.add_option(name, into, meaning)->type_name(value)->allow_extra_args(false);
  };
  app.set_version_flag("--version", "Quillet " + DesktopDevice::Version());
  add("--data", "DIR", to.data, "Saves and journal (default: $XDG_DATA_HOME/quillet)");
  add("--config", "FILE", to.config, "Host settings, as a flat JSON object");
  add("--set", "KEY=VALUE", to.settings, "One host setting, over the file");
  add("--size", "WxH", to.size, "Window size");
  // The options below are not declared for the game, so it rejects them as unknown.
  if (program == Program::kGame) return;
  add("--seed", "N", to.seed, "Seed of all chance (default: 1)");
  add("--now", "TIME", to.now, "The clock at the start (default: 2030-01-15T12:00:00Z)");
  add("--resources", "DIR", to.resources, "Searched before the shipped assets")
      ->check(CLI::ExistingDirectory.description(""));
  add("--notification", "ID", to.notification, "Start from a click on this notification");
}

std::string FirstVariable(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    // A variable that is set but empty counts as unset, and the next name is tried.
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

// Empty when the user has no home.
std::string UserFolder(const char* variable, std::string_view belowHome) {
  const std::string named = FirstVariable({variable});
  // A relative path is ignored in favour of HOME. With the variable at "/srv/d" the result is
  // "/srv/d/quillet"; without it, a HOME of "/home/u" and ".config" give
  // "/home/u/.config/quillet".
  if (named.starts_with('/')) return named + "/quillet";
  const std::string home = FirstVariable({"HOME"});
  return home.empty() ? "" : fmt::format("{}/{}/quillet", home, belowHome);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// From a name such as "es_ES.UTF-8". The locales "C" and "POSIX" say nothing.
void ReadLocale(HostSettings& settings) {
  const std::string locale = FirstVariable({"LC_ALL", "LC_MESSAGES", "LANG"});
  // The encoding and any "@" variant are cut off first, so "es_ES.UTF-8" yields "es" and "ES". The
  // length checks below pass over "C" and "POSIX", and leave the settings as they were.
  const auto codes = Strings::Split(locale.substr(0, locale.find_first_of(".@")), "_");
  if (codes[0].size() == 2 || codes[0].size() == 3) settings.language = codes[0];
  if (codes.size() > 1 && codes[1].size() == 2) settings.country = codes[1];
}

void ReadConfig(const std::string& path, HostSettings& settings) {
  try {
    std::string text = DiskFiles({}, /*flush=*/false).Read(path);
    if (text.starts_with(kByteOrderMark))
      text.erase(0, kByteOrderMark.size());  // as some editors write
    settings.SetAll(Json::Parse(text));
  } catch (const FileError& error) {
    // A file error's message goes on as it is; the handler below puts the path before messages
    // from the parser or the settings.
    throw std::invalid_argument(error.what());
  } catch (const std::exception& error) {
    throw std::invalid_argument(fmt::format("In '{}': {}", path, error.what()));
  }
}

HostSettings ReadSettings(Program program, const Arguments& arguments) {
  HostSettings settings;
  std::optional<std::string> config = arguments.config;
  // The driver skips both the locale and the usual config file, so its settings do not vary with
  // the user's environment.
  if (program == Program::kGame) {
    ReadLocale(settings);
    const std::string usual = UserFolder("XDG_CONFIG_HOME", ".config") + "/config.json";
    // The error code keeps exists() from throwing: a folder that can't be examined counts as
    // having no config file. A file named with --config takes the place of the usual one; the two
    // are not combined.
    if (std::error_code ignored; !config && std::filesystem::exists(usual, ignored)) config = usual;
  }
  if (config) ReadConfig(*config, settings);
  for (std::string_view setting : arguments.settings) {
    // Only the first "=" divides, so a value may hold more of them: "a=b=c" sets "a" to "b=c".
    const size_t equals = setting.find('=');
    Require(equals != std::string_view::npos, "--set takes KEY=VALUE");
    settings.Set(setting.substr(0, equals), setting.substr(equals + 1));
  }
  return settings;
}

Vec2 ReadSize(const std::string& text) {
  const auto sides = Strings::Split(text, "x");
  const auto side = [&](size_t index) {
    // Anything but two sides, or a side that is no number, becomes 0 and fails the range check
    // below. "540x1080" passes; "540" and "540x9000" do not.
    const int pixels = sides.size() == 2 ? Strings::ParseInt(sides[index]).value_or(0) : 0;
    Require(pixels > 0 && pixels <= Options::kLongestSide, "--size takes WxH, such as 540x1080");
    return static_cast<float>(pixels);
  };
  return {side(0), side(1)};
}

Options Check(Program program, const Arguments& arguments) {
  Options options{
      .dataFolder = arguments.data.value_or(UserFolder("XDG_DATA_HOME", ".local/share")),
      .settings = ReadSettings(program, arguments),
      .resourceFolders = arguments.resources,
      .notification = arguments.notification};
  // Reached with an empty name when --data is absent and neither the variable nor HOME gives a
  // folder.
  Require(!options.dataFolder.empty(), "There is no folder for the saves: name one with --data");
  if (arguments.size) options.size = ReadSize(*arguments.size);
  if (arguments.seed) {
    const auto seed = Strings::ParseInt64(*arguments.seed);
    Require(seed.has_value(), "--seed takes a whole number");
    options.seed = *seed;
  }
  if (arguments.now) {
    options.now = DateTime::Parse(*arguments.now);
    Require(options.now.has_value(), "--now takes a time such as 2030-01-15T12:00:00Z");
  }
  return options;
}

}  // namespace

std::optional<Options> Options::Parse(Program program, int argc, const char* const* argv) {
  CLI::App app(program == Program::kGame
                   ? "Quillet: trace words on a wheel of letters to fill a crossword."
                   : "Quillet without a display: a command a line in, a line of JSON out.",
               NameOf(program));
  Arguments arguments;
  Declare(app, program, arguments);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    app.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::invalid_argument(error.what());
  }
  return Check(program, arguments);
}

int RunProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const Options&)>& run) {
  std::signal(SIGPIPE, SIG_IGN);  // a reader that has gone must not cost the last save
  // Until the options are read, a failure exits with 2; after that, whatever `run` throws exits
  // with 1. Help and version skip `run` and exit with 0.
  int statusOnFailure = kBadOptions;
  try {
    const auto options = Options::Parse(program, argc, argv);
    statusOnFailure = kFailed;
    if (options) run(*options);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", NameOf(program), error.what());
    return statusOnFailure;
  }
}

void PrintEngineLog() {
  Log::OnMessage().Add([](Log::Level level, std::string_view text) {
    // Looked up for each message, because logging may begin before the settings are provided.
    // Until then, information is dropped while warnings and errors are printed.
    const HostSettings* settings = FindService<HostSettings>();
    if (level == Log::Level::kInfo && !(settings && settings->developer)) return;
    // The copy supplies the closing null that a string_view need not have.
    std::fprintf(stderr, "%s\n", std::string(text).c_str());
  });
}

}  // namespace quillet
