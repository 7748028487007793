/*
 * Joins names onto SOURCE_DIR and BUILD_DIR, macros that the build must define as string literals.
 */
#include "support/Paths.h"

#include <fstream>
#include <sstream>

namespace quillet::Paths {

std::string Source(std::string_view path) { return std::string(SOURCE_DIR "/").append(path); }
std::string Build(std::string_view path) { return std::string(BUILD_DIR "/").append(path); }
std::string TestData(std::string_view path) { return Source("tests/data/").append(path); }
std::string ReadSource(std::string_view path) {
  std::ostringstream bytes;
  // A file that does not open gives no characters, so the answer is then empty.
  bytes << std::ifstream(Source(path), std::ios::binary).rdbuf();
  return bytes.str();
}
std::vector<std::string> AssetFolders() { return {Source("assets"), Build("generated")}; }

}  // namespace quillet::Paths
