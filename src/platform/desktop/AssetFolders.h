#pragma once

#include <string>
#include <vector>

namespace quillet {

// The shipped assets and those that the build makes: beside the program in a build folder, under
// share/quillet in an installed prefix. Throws a FileError when they are in neither place.
std::vector<std::string> FindAssetFolders();

// Where the desktop keeps its typefaces: the fonts folders of the user's and the system's data
// folders, as the XDG rules name them.
std::vector<std::string> FindTypefaceFolders();

}  // namespace quillet
