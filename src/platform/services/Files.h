#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The files that the game keeps. Every failure is a FileError that gives the path and the reason.
class Files {
 public:
  // Is handed files on which each call is done at once.
  using Work = std::function<void(Files& now)>;
  // Hears what the work threw, or nothing when it went well.
  using Done = std::function<void(const std::string& failure)>;

  virtual ~Files() = default;

  virtual std::string DataFolder() const = 0;
  virtual std::string TemporaryFolder() const = 0;

  virtual bool Exists(const std::string& path) const = 0;
  virtual std::string Read(const std::string& path) const = 0;
  // When this returns the bytes are on the disk. A power cut leaves the old file or the new one.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  // A file that is not there is no failure. Where work is done in turn, the file may go later,
  // and a failure is logged.
  virtual void Remove(const std::string& path) = 0;
  // Gives the file another name in the same folder, replacing any file of that name.
  virtual void Move(const std::string& from, const std::string& to) = 0;

  // Work that may be done later, on another thread, after all that was asked for before it and
  // before anything asked for after it. `writes` names every file that it may create or replace:
  // a read of one waits for it, and Exists answers as the disk will be. `done`, if any, is called
  // on the main thread. Here the work is done, and answered, within the call.
  virtual void InTurn(std::vector<std::string> /*writes*/, Work work, Done done) {
    std::string failure;
    try {
      work(*this);
    } catch (const std::exception& error) {
      failure = *error.what() != '\0' ? error.what() : "The files could not be changed";
    }
    if (done) done(failure);
  }
  // Waits until all work asked for is done, and gives its answers, on the calling thread.
  virtual void Finish() {}

  // The one file, in turn; `failed`, if any, hears why it could not be written.
  void WriteInTurn(const std::string& path, std::string bytes,
                   std::function<void(const std::string& failure)> failed) {
    InTurn(
        {path}, [path, bytes = std::move(bytes)](Files& now) { now.Write(path, bytes); },
        [failed = std::move(failed)](const std::string& failure) {
          if (!failure.empty() && failed) failed(failure);
        });
  }
};

}  // namespace quillet
