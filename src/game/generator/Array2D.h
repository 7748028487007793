#pragma once

#include <utility>
#include <vector>

#include "foundation/utils/IntVector.h"

namespace quillet {

// A rectangle of cells, indexed by {column, row}. Walking it goes row after row.
template <class T>
class Array2D {
 public:
  Array2D() = default;
  Array2D(IntVector size, const T& fill) : size_(size), cells_(size.X * size.Y, fill) {}
  // `cells` must be as many as the size asks for.
  Array2D(IntVector size, std::vector<T> cells) : size_(size), cells_(std::move(cells)) {}

  IntVector Size() const { return size_; }
  int Width() const { return size_.X; }
  int Height() const { return size_.Y; }
  bool Empty() const { return cells_.empty(); }
  bool Contains(IntVector at) const {
    return at.X >= 0 && at.Y >= 0 && at.X < size_.X && at.Y < size_.Y;
  }

  T& operator[](IntVector at) { return cells_[at.Y * size_.X + at.X]; }
  const T& operator[](IntVector at) const { return cells_[at.Y * size_.X + at.X]; }
  const std::vector<T>& Cells() const { return cells_; }

  template <class Visit>
  void ForEachPosition(Visit visit) const {
    for (int y = 0; y < size_.Y; ++y) {
      for (int x = 0; x < size_.X; ++x) visit(IntVector{x, y});
    }
  }

 private:
  IntVector size_;
  std::vector<T> cells_;
};

}  // namespace quillet
