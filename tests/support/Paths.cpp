#include "support/Paths.h"

namespace quillet::Paths {

std::string Source(std::string_view path) { return std::string(SOURCE_DIR "/").append(path); }
std::string Build(std::string_view path) { return std::string(BUILD_DIR "/").append(path); }
std::string TestData(std::string_view path) { return Source("tests/data/").append(path); }
std::vector<std::string> AssetFolders() { return {Source("assets"), Build("generated")}; }

}  // namespace quillet::Paths
