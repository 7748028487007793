#pragma once

#include <filesystem>

namespace atlas {

// Draws every `sources/<folder>/<name>.svg` at `percent` of its size and packs the results into
// `output/page<N>.png`. `output/index.json` gives each sprite's page and rectangle in pixels, and
// its size and nine-slice borders in canvas units.
void BuildAtlas(const std::filesystem::path& sources, int percent,
                const std::filesystem::path& output);

}  // namespace atlas
