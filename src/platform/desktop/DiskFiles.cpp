#include "platform/desktop/DiskFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/desktop/Descriptor.h"
#include "platform/engine/Log.h"

namespace quillet {
namespace {

// Passes on the result of a system call that succeeded.
ssize_t Checked(ssize_t result, std::string_view verb, const std::string& path) {
  if (result >= 0) return result;
  throw FileError(fmt::format("Cannot {} '{}': {}", verb, path, std::strerror(errno)));
}

FileError NotPlain(std::string_view verb, const std::string& path) {
  return FileError(fmt::format("Cannot {} '{}': it is not a plain file", verb, path));
}

// Made afresh, and never through what already has its name: a link there would have the bytes
// written to its target, and a pipe would block the save until a reader came. What is there is
// left over from a save that was cut short, or was put there; it goes.
int CreateDraft(const std::string& draft, const std::string& path) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const int file = open(draft.c_str(), kFlags, S_IRUSR | S_IWUSR);
  if (file >= 0 || errno != EEXIST) return file;
  struct stat status {};
  if (lstat(draft.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    Log::Warning(fmt::format("'{}' was not a plain file, and is removed", draft));
  }
  Checked(unlink(draft.c_str()), "remove the old draft of", path);
  return open(draft.c_str(), kFlags, S_IRUSR | S_IWUSR);
}

}  // namespace

// Not the system's, where other users could read or replace what is put there.
std::string DiskFiles::TemporaryFolder() const {
  std::string folder = dataFolder_ + "/temporary";
  mkdir(folder.c_str(), S_IRWXU);
  return folder;
}

bool DiskFiles::Exists(const std::string& path) const { return access(path.c_str(), F_OK) == 0; }

std::string DiskFiles::Read(const std::string& path) const {
  Begin(Step::kRead, path);
  // Without waiting, since a pipe put in a save's place would block the opening for good, and
  // without following a link to a file that is not the game's.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
  if (file < 0 && errno == ELOOP) throw NotPlain("read", path);
  Checked(file, "open", path);
  struct stat status {};
  Checked(fstat(file, &status), "examine", path);
  if (!S_ISREG(status.st_mode)) throw NotPlain("read", path);
  std::string bytes;
  std::array<char, 1 << 16> chunk;
  while (const ssize_t size = Checked(read(file, chunk.data(), chunk.size()), "read", path)) {
    bytes.append(chunk.data(), size);
  }
  return bytes;
}

void DiskFiles::Write(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".new";
  try {
    WriteDraft(path, draft, bytes);
    Begin(Step::kRename, path);
    Checked(rename(draft.c_str(), path.c_str()), "replace", path);
  } catch (const FileError&) {
    unlink(draft.c_str());
    throw;
  }
  FlushFolderOf(path);
}

void DiskFiles::Remove(const std::string& path) {
  Begin(Step::kRemove, path);
  if (!Exists(path)) return;
  Checked(unlink(path.c_str()), "remove", path);
  FlushFolderOf(path);
}

void DiskFiles::Move(const std::string& from, const std::string& to) {
  Begin(Step::kMove, from);
  Checked(rename(from.c_str(), to.c_str()), "move", from);
  FlushFolderOf(to);
}

void DiskFiles::Begin(Step step, const std::string& path) const {
  if (beforeStep) beforeStep(step, path);
}

void DiskFiles::WriteDraft(const std::string& path, const std::string& draft,
                           std::string_view bytes) {
  Begin(Step::kCreate, path);
  const Descriptor file(CreateDraft(draft, path));
  Checked(file, "create", path);
  Begin(Step::kWrite, path);
  while (!bytes.empty()) {
    bytes.remove_prefix(Checked(write(file, bytes.data(), bytes.size()), "write", path));
  }
  Begin(Step::kFlush, path);
  if (flush_) Checked(fsync(file), "flush", path);
}

void DiskFiles::FlushFolderOf(const std::string& path) {
  Begin(Step::kFlushFolder, path);
  if (!flush_) return;
  const auto name = std::filesystem::absolute(path).parent_path();
  const Descriptor folder(open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Checked(folder, "open the folder of", path);
  Checked(fsync(folder), "flush the folder of", path);
}

}  // namespace quillet
