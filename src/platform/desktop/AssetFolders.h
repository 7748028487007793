#pragma once

#include <string>
#include <vector>

namespace quillet {

// The shipped assets and those that the build makes: beside the program in a build folder, under
// share/quillet in an installed prefix. Throws a FileError when they are in neither place.
std::vector<std::string> FindAssetFolders();

}  // namespace quillet
