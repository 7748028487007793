// Turns SVG art into the bitmaps that the game loads. The build runs it.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Svg.h"

namespace {

constexpr char kUsage[] =
    "usage: quillet-atlas sprites SOURCE_FOLDER PERCENT OUTPUT_FOLDER\n"
    "       quillet-atlas picture SOURCE.svg WIDTH OUTPUT.png|OUTPUT.jpg\n";

void BuildPicture(const std::filesystem::path& source, int width,
                  const std::filesystem::path& output) {
  const atlas::Svg svg(source);
  // Width() is a double, so the division keeps its fraction: 300 pixels for a canvas 600 units
  // wide give a scale of 0.5. The height follows from the same scale.
  atlas::Picture picture = svg.Draw(width / svg.Width());
  if (output.extension() == ".jpg") picture.AddGrain();
  picture.Save(output);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 4 || (args[0] != "sprites" && args[0] != "picture")) {
    std::cerr << kUsage;
    return 2;
  }
  // Both functions have the same signature, so one pointer serves either command. A number that
  // stoi cannot read throws, and ends in exit code 1 rather than the usage text's 2.
  const auto build = args[0] == "sprites" ? atlas::BuildAtlas : BuildPicture;
  build(args[1], std::stoi(args[2]), args[3]);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "quillet-atlas: " << error.what() << '\n';
  return 1;
}
