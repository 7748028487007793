#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the tests find things, whatever the working directory.
namespace quillet::Paths {

std::string Source(std::string_view path);      // in the checkout
std::string Build(std::string_view path);       // in the build folder
std::string TestData(std::string_view path);    // in tests/data
std::string ReadSource(std::string_view path);  // the bytes of a file in the checkout
std::vector<std::string> AssetFolders();

}  // namespace quillet::Paths
