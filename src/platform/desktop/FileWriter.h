#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/services/Files.h"

namespace quillet {

// Files whose work in turn is done on a thread of its own, so that a slow disk never holds up a
// frame. The work is done in the order asked, one piece at a time: a later save never lands before
// an earlier one. A removal is work of the same kind. A read waits for the work that writes or
// removes its file, and Exists answers as the disk will be; any other call waits for all that was
// asked before it. Answers come on the main thread, in order. Finish, and the destructor, wait for
// whatever is still to do.
class FileWriter : public Files {
 public:
  explicit FileWriter(std::shared_ptr<Files> disk);
  ~FileWriter() override;

  std::string DataFolder() const override { return disk_->DataFolder(); }
  std::string TemporaryFolder() const override;
  bool Exists(const std::string& path) const override;
  std::string Read(const std::string& path) const override;
  void Write(const std::string& path, std::string_view bytes) override;
  void Remove(const std::string& path) override;
  void Move(const std::string& from, const std::string& to) override;
  void InTurn(std::vector<std::string> writes, Work work, Done done) override;
  void Finish() override;

 private:
  // What a job does to the files.
  struct Effects {
    std::vector<std::string> written;
    std::string removed;
    bool Writes(const std::string& path) const;
    bool Touches(const std::string& path) const;
  };
  struct Job {
    Effects effects;
    Work work;
    Done done;
  };
  struct Answer {
    Done done;
    std::string failure;
  };
  // What the thread hands back. The posted calls that empty it may outlive the writer.
  struct Answers {
    std::mutex lock;
    std::vector<Answer> due;
    void Give();
  };

  void Ask(Job job);
  void Hand(Answer answer);
  void AwaitQuiet() const;
  void AwaitFile(const std::string& path) const;
  void Serve(const std::stop_token& stop);

  std::shared_ptr<Files> disk_;
  std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
  mutable std::mutex lock_;
  mutable std::condition_variable_any changed_;
  std::deque<Job> jobs_;
  std::optional<Effects> working_;  // of the job in hand
  std::jthread thread_;             // last, so that it stops before the rest goes
};

}  // namespace quillet
