#pragma once

#include <functional>
#include <string>

#include "platform/services/Files.h"

namespace quillet {

// Files on the desktop's disk. A write goes to a draft beside the file, which is flushed and then
// renamed over it, so that the file is whole at every moment.
class DiskFiles : public Files {
 public:
  // A write takes the steps from kCreate to kFlushFolder, in this order.
  enum class Step { kRead, kCreate, kWrite, kFlush, kRename, kFlushFolder, kRemove, kMove };

  // Without `flush`, files still survive the end of the process, but not a power cut.
  DiskFiles(std::string dataFolder, bool flush)
      : dataFolder_(std::move(dataFolder)), flush_(flush) {}

  std::string DataFolder() const override { return dataFolder_; }
  std::string TemporaryFolder() const override;
  bool Exists(const std::string& path) const override;
  std::string Read(const std::string& path) const override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Remove(const std::string& path) override;
  void Move(const std::string& from, const std::string& to) override;

  // For tests: hears of each step before it is taken. Throw a FileError to make the step fail, or
  // anything else to stop dead there, with nothing cleaned up.
  std::function<void(Step step, const std::string& path)> beforeStep;

 private:
  void Begin(Step step, const std::string& path) const;
  void WriteDraft(const std::string& path, const std::string& draft, std::string_view bytes);
  void FlushFolderOf(const std::string& path);

  std::string dataFolder_;
  bool flush_;
};

}  // namespace quillet
