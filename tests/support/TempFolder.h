#pragma once

#include <string>
#include <string_view>

namespace quillet {

// A new, empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

  // Makes the folders on the way too, and answers the whole path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;  // empty when there is no such file
  bool Has(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace quillet
