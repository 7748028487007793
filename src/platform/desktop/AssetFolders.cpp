/*
 * Finds the folders for assets and typefaces from the program's own place and the environment.
 */
#include "platform/desktop/AssetFolders.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/services/Files.h"

namespace quillet {

std::vector<std::string> FindAssetFolders() {
  namespace fs = std::filesystem;
  // The link gives the program's real path, whatever the working directory. For
  // /opt/q/bin/quillet, the roots tried are /opt/q/bin and then /opt/q/share/quillet.
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& root : {programs, programs.parent_path() / "share/quillet"}) {
    if (fs::is_directory(root / "assets")) return {root / "assets", root / "generated"};
  }
  throw FileError("The assets are neither in '" + programs.string() + "' nor in ../share/quillet");
}

std::vector<std::string> FindTypefaceFolders() {
  const auto variable = [](const char* name, std::string otherwise) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? std::string(value) : otherwise;
  };
  const std::string home = variable("HOME", "");
  std::vector<std::string> folders;
  // Without XDG_DATA_HOME and HOME there is no user's folder. Otherwise it comes before the
  // system's.
  if (const std::string user =
          variable("XDG_DATA_HOME", home.empty() ? "" : home + "/.local/share");
      !user.empty()) {
    folders.push_back(user + "/fonts");
  }
  std::istringstream system(variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
  for (std::string folder; std::getline(system, folder, ':');) {
    if (!folder.empty()) folders.push_back(folder + "/fonts");
  }
  return folders;
}

}  // namespace quillet
