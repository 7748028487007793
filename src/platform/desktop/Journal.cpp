#include "platform/desktop/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"

namespace quillet {
namespace {
constexpr size_t kMostBytes = 1'000'000;

// Readable by its owner alone, as the saves are.
void MakeOwnersOnly(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return;
  fchmod(file, S_IRUSR | S_IWUSR);
  close(file);
}
}  // namespace

Journal::Journal(std::string folder) : path_(std::move(folder) + "/journal.jsonl") {
  std::error_code absent;
  const size_t size = std::filesystem::file_size(path_, absent);
  size_ = absent ? 0 : size;
}

// When lines cannot be written the engine's log says so, once until one can again: a report through
// the services would come straight back here.
void Journal::Record(std::string_view service, std::string_view call, Json args) {
  const Json entry = Json::Object({{"time", DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ")},
                                   {"service", service},
                                   {"call", call},
                                   {"args", std::move(args)}});
  const std::string line = entry.Dump() + '\n';
  if (size_ + line.size() > kMostBytes) Rotate();
  if (!file_.is_open()) {
    MakeOwnersOnly(path_);
    file_.open(path_, std::ios::app);
  }
  file_.clear();
  file_ << line << std::flush;
  const bool written = file_.good();
  if (written) size_ += line.size();
  if (!written && !failing_) Log::Error("The journal " + path_ + " cannot be written");
  if (!written) file_.close();  // to open it afresh next time
  failing_ = !written;
  onRecorded.Fire(entry);
}

void Journal::Rotate() {
  file_.close();
  std::rename(path_.c_str(), (path_ + ".1").c_str());
  size_ = 0;
}

}  // namespace quillet
