#include "platform/desktop/AssetFolders.h"

#include <filesystem>

#include "platform/services/Files.h"

namespace quillet {

std::vector<std::string> FindAssetFolders() {
  namespace fs = std::filesystem;
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& root : {programs, programs.parent_path() / "share/quillet"}) {
    if (fs::is_directory(root / "assets")) return {root / "assets", root / "generated"};
  }
  throw FileError("The assets are neither in '" + programs.string() + "' nor in ../share/quillet");
}

}  // namespace quillet
