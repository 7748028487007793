/*
 * Callers push jobs through Ask; Serve takes the front one, notes its effects in working_, runs it
 * on the disk with lock_ released, and passes the outcome to Hand. The queue and working_ together
 * are thus the work not yet finished, and the waiting calls look at both under lock_. Outcomes
 * collect in the shared Answers, under a lock of their own, until a call posted to the main
 * thread, or Finish, gives them out.
 */
#include "platform/desktop/FileWriter.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Service.h"

namespace quillet {
namespace {

constexpr char kUnknownFailure[] = "The files could not be changed";

// An empty text would read as success.
std::string FailureOf(const std::exception& error) {
  return *error.what() != '\0' ? error.what() : kUnknownFailure;
}

}  // namespace

bool FileWriter::Effects::Writes(const std::string& path) const {
  return std::ranges::count(written, path) > 0;
}

bool FileWriter::Effects::Touches(const std::string& path) const {
  return removed == path || Writes(path);
}

FileWriter::FileWriter(std::shared_ptr<Files> disk)
    : disk_(std::move(disk)), thread_(std::bind_front(&FileWriter::Serve, this)) {}

// The stop lets the thread end once the queue is empty, never before.
FileWriter::~FileWriter() {
  thread_.request_stop();
  thread_.join();
}

std::string FileWriter::TemporaryFolder() const { return disk_->TemporaryFolder(); }

// As the disk will be once the work asked for is done, with no wait.
bool FileWriter::Exists(const std::string& path) const {
  {
    const std::lock_guard lock(lock_);
    // Newest first, since the last job to touch the file decides. With a write and then a removal
    // of it queued, the answer is false, whatever the disk holds now. The job in hand is older
    // than the queue, so it comes after.
    for (auto job = jobs_.rbegin(); job != jobs_.rend(); ++job) {
      if (job->effects.Touches(path)) return job->effects.Writes(path);
    }
    if (working_ && working_->Touches(path)) return working_->Writes(path);
  }
  return disk_->Exists(path);
}

std::string FileWriter::Read(const std::string& path) const {
  AwaitFile(path);
  return disk_->Read(path);
}

void FileWriter::Write(const std::string& path, std::string_view bytes) {
  AwaitQuiet();
  disk_->Write(path, bytes);
}

void FileWriter::Remove(const std::string& path) {
  const auto log = [](const std::string& failure) {
    if (!failure.empty()) Log::Error(failure);
  };
  Ask({{.removed = path}, [path](Files& now) { now.Remove(path); }, log});
}

void FileWriter::Move(const std::string& from, const std::string& to) {
  AwaitQuiet();
  disk_->Move(from, to);
}

void FileWriter::InTurn(std::vector<std::string> writes, Work work, Done done) {
  Ask({{.written = std::move(writes)}, std::move(work), std::move(done)});
}

void FileWriter::Finish() {
  AwaitQuiet();
  answers_->Give();
}

void FileWriter::Answers::Give() {
  std::vector<Answer> given;
  {
    const std::lock_guard hold(lock);
    // Taken out under the lock but called without it, so that an answer may itself call Finish,
    // and none is given twice.
    given.swap(due);
  }
  for (const Answer& answer : given) Guarded([&] { answer.done(answer.failure); });
}

void FileWriter::Ask(Job job) {
  const std::lock_guard lock(lock_);
  jobs_.push_back(std::move(job));
  // Readers wait on the same condition as the thread, so waking just one could wake the wrong one.
  changed_.notify_all();
}

void FileWriter::Hand(Answer answer) {
  {
    const std::lock_guard hold(answers_->lock);
    answers_->due.push_back(std::move(answer));
  }
  PostToMainThread([answers = answers_] { answers->Give(); });
}

// Must not be called from a job's own work: working_ is set until that work returns, so the wait
// would never end.
void FileWriter::AwaitQuiet() const {
  std::unique_lock lock(lock_);
  changed_.wait(lock, [this] { return jobs_.empty() && !working_; });
}

void FileWriter::AwaitFile(const std::string& path) const {
  const auto touches = [&path](const Job& job) { return job.effects.Touches(path); };
  std::unique_lock lock(lock_);
  changed_.wait(lock, [&] {
    return !(working_ && working_->Touches(path)) && std::ranges::none_of(jobs_, touches);
  });
}

void FileWriter::Serve(const std::stop_token& stop) {
  std::unique_lock lock(lock_);
  while (true) {
    // Once a stop is asked for, this no longer blocks, and the loop goes on through the jobs that
    // are left.
    changed_.wait(lock, stop, [this] { return !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopped, with nothing left to do
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set under the same lock as the pop, so that no reader finds the job in neither place.
    working_ = job.effects;
    lock.unlock();

    std::string failure;
    try {
      job.work(*disk_);
    } catch (const std::exception& error) {
      failure = FailureOf(error);
    } catch (...) {
      failure = kUnknownFailure;
    }
    // Handed over before working_ is cleared, so that Finish finds the answer there when its wait
    // ends.
    if (job.done) Hand({std::move(job.done), std::move(failure)});

    lock.lock();
    working_.reset();
    changed_.notify_all();
  }
}

}  // namespace quillet
