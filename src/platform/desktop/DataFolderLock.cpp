#include "platform/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/services/Files.h"

namespace quillet {
namespace {

[[noreturn]] void ThrowUnwritable(const std::string& folder, std::string_view reason) {
  throw FileError(fmt::format("The data folder '{}' cannot be written: {}", folder, reason));
}

// Each folder that is made is its owner's alone, whatever the umask: another user who could write
// in it could put a pipe or a link where a save goes.
void MakeFolders(const std::filesystem::path& folder) {
  if (folder.empty() || std::filesystem::is_directory(folder)) return;
  MakeFolders(folder.parent_path());
  if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
    ThrowUnwritable(folder, std::strerror(errno));
  }
}

int MakeAndOpen(const std::string& folder) {
  MakeFolders(std::filesystem::path(folder).lexically_normal());
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : folder_(MakeAndOpen(folder)) {
  if (folder_ < 0) ThrowUnwritable(folder, std::strerror(errno));
  if (flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw FileError(fmt::format("The data folder '{}' is in use by another Quillet", folder));
  }
  // Permissions do not tell the whole truth; making a file does.
  std::string probe = folder + "/.probe-XXXXXX";
  if (Descriptor(mkstemp(probe.data())) < 0) ThrowUnwritable(folder, std::strerror(errno));
  unlink(probe.c_str());
}

}  // namespace quillet
