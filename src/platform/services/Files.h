#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quillet {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The files that the game keeps. Every failure is a FileError that gives the path and the reason.
class Files {
 public:
  virtual ~Files() = default;

  virtual std::string DataFolder() const = 0;
  virtual std::string TemporaryFolder() const = 0;

  virtual bool Exists(const std::string& path) const = 0;
  virtual std::string Read(const std::string& path) const = 0;
  // When this returns the bytes are on the disk. A power cut leaves the old file or the new one.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;
  // A file that is not there is no failure.
  virtual void Remove(const std::string& path) = 0;
  // Gives the file another name in the same folder, replacing any file of that name.
  virtual void Move(const std::string& from, const std::string& to) = 0;
};

}  // namespace quillet
