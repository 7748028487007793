#pragma once

#include <optional>
#include <vector>

#include "Picture.h"

namespace atlas {

struct Point {
  int x = 0;
  int y = 0;
};

// One texture of an atlas. It fills from the top: each sprite goes to the highest place that is
// free below the ones already there.
class Page {
 public:
  Page(int width, int max_height);

  // Returns where the sprite's top left pixel went, or nothing if there is no room for it.
  std::optional<Point> Add(const Picture& sprite);

  // The page without its unused rows.
  Picture Trimmed() const;

 private:
  Picture picture_;
  std::vector<int> filled_;  // How far down each column of pixels is taken.
};

}  // namespace atlas
