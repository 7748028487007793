/*
 * Makes a uniquely named folder under the system's temporary directory, and reads and writes files
 * by their names within it.
 */
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quillet {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "quillet-XXXXXX") {
  // mkdtemp replaces the X's in place, so `path_` then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure without a filesystem exception, which must not
  // leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path path = *this / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string TempFolder::Read(std::string_view name) const {
  std::ifstream file(*this / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

bool TempFolder::Has(std::string_view name) const { return std::filesystem::exists(*this / name); }

}  // namespace quillet
