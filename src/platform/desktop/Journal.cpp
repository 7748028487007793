#include "platform/desktop/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/core.h>

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"

namespace quillet {
namespace {
constexpr size_t kMostBytes = 1'000'000;
constexpr char kNotPlain[] = "it is not a plain file";

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}
}  // namespace

Journal::Journal(std::string folder) : path_(std::move(folder) + "/journal.jsonl") {}

// When lines cannot be written the engine's log says so, once until one can again: a report through
// the services would come straight back here.
void Journal::Record(std::string_view service, std::string_view call, Json args) {
  const Json entry = Json::Object({{"time", DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ")},
                                   {"service", service},
                                   {"call", call},
                                   {"args", std::move(args)}});
  const std::string line = entry.Dump() + '\n';
  std::string failure = file_ ? "" : Open();
  if (file_ && size_ + line.size() > kMostBytes) failure = Rotate();
  if (file_ && !WriteAll(*file_, line)) failure = std::strerror(errno);
  const bool written = failure.empty();
  if (written) size_ += line.size();
  if (!written && !failing_)
    Log::Error(fmt::format("The journal {} cannot be written: {}", path_, failure));
  if (!written) file_.reset();  // to open it afresh next time
  failing_ = !written;
  onRecorded.Fire(entry);
}

// Readable by its owner alone, as the saves are. It neither follows a link, which would add the
// lines to another file, nor waits for a pipe's reader.
std::string Journal::Open() {
  file_.emplace(open(path_.c_str(),
                     O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                     S_IRUSR | S_IWUSR));
  struct stat status {};
  std::string failure;
  if (*file_ < 0 || fstat(*file_, &status) != 0) {
    const int error = errno;
    // A link refuses to open, and so does a pipe with no reader.
    const bool plain = lstat(path_.c_str(), &status) != 0 || S_ISREG(status.st_mode);
    failure = plain ? std::strerror(error) : kNotPlain;
  } else if (!S_ISREG(status.st_mode)) {
    failure = kNotPlain;
  }
  if (!failure.empty()) {
    file_.reset();
    return failure;
  }
  fchmod(*file_, S_IRUSR | S_IWUSR);
  size_ = status.st_size;
  return {};
}

std::string Journal::Rotate() {
  file_.reset();
  std::rename(path_.c_str(), (path_ + ".1").c_str());
  return Open();
}

}  // namespace quillet
