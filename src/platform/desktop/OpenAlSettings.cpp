/*
 * Looks through the settings files that OpenAL would read and, if none picks an update size or
 * count, extends XDG_CONFIG_DIRS with the game's folder. OfferOpenAlSettings supplies the real
 * environment and program folder; the two functions it calls take these as arguments and change
 * nothing themselves. The list of files has to be built first, as the decision rests on their
 * contents.
 */
#include "platform/desktop/OpenAlSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quillet {
namespace {

constexpr char kSystemFolders[] = "/etc/xdg";

// Whatever the block, whether the device's or all devices'.
bool ChoosesUpdates(const std::filesystem::path& file) {
  // A file that is missing or cannot be opened yields no lines, and so counts as choosing nothing.
  std::ifstream settings(file);
  for (std::string line; std::getline(settings, line);) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::istringstream key(line.substr(0, equals));
    std::string word;
    key >> word;
    // The key must be exactly one word: "  periods = 3" matches, while "# periods = 3" reads "#"
    // first and does not.
    if ((word == "period_size" || word == "periods") && !(key >> word)) return true;
  }
  return false;
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  // Set but empty counts as unset, so that callers fall back to their defaults.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::filesystem::path> OpenAlSettingsFiles(const Variable& variable,
                                                       const std::filesystem::path& program) {
  std::vector<std::filesystem::path> files = {"/etc/openal/alsoft.conf"};
  std::istringstream system(variable("XDG_CONFIG_DIRS").value_or(kSystemFolders));
  std::vector<std::filesystem::path> folders;
  // "/a::/b" gives /a and /b, whose files are then listed as /b's, /a's.
  for (std::string folder; std::getline(system, folder, ':');) {
    if (!folder.empty()) folders.emplace_back(folder);
  }
  // The most preferred of the system's folders is read last, so that it has the last word.
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    files.push_back(*folder / "alsoft.conf");
  }
  const auto home = variable("HOME");
  if (home) files.push_back(std::filesystem::path(*home) / ".alsoftrc");
  if (const auto user = variable("XDG_CONFIG_HOME")) {
    files.push_back(std::filesystem::path(*user) / "alsoft.conf");
  } else if (home) {
    files.push_back(std::filesystem::path(*home) / ".config/alsoft.conf");
  }
  files.push_back(program / "alsoft.conf");
  if (const auto named = variable("ALSOFT_CONF")) files.emplace_back(*named);
  return files;
}

// Setting the variable replaces its default, so an unset one becomes "/etc/xdg:" and the folder,
// which keeps the system's own folder in the search.
std::optional<std::string> FoldersOfferingSettings(const std::filesystem::path& folder,
                                                   const std::vector<std::filesystem::path>& files,
                                                   const std::optional<std::string>& folders) {
  for (const auto& file : files) {
    if (ChoosesUpdates(file)) return std::nullopt;
  }
  // Last in the list, least preferred: every other folder's settings come after it.
  return folders.value_or(kSystemFolders) + ":" + folder.string();
}

void OfferOpenAlSettings(const std::filesystem::path& assets) {
  const auto folder = assets / "sound/openal";
  // Throws if the link cannot be read.
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto files = OpenAlSettingsFiles(Environment, program);
  if (const auto offered = FoldersOfferingSettings(folder, files, Environment("XDG_CONFIG_DIRS"))) {
    setenv("XDG_CONFIG_DIRS", offered->c_str(), /*replace=*/true);
  }
}

}  // namespace quillet
