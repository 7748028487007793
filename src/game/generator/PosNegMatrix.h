#pragma once

#include <algorithm>
#include <concepts>

#include "game/generator/Array2D.h"

namespace quillet::Tarnwick::CrossAlgorithm {

template <class T>
concept ISettable =
    std::equality_comparable<T> && requires(T item, const T& other) { item.SetInstance(other); };

}  // namespace quillet::Tarnwick::CrossAlgorithm

namespace quillet::Tarnwick::PosNegMatrix {

// A store that grows on demand in all four directions from the origin, and at the end collapses
// into an ordinary grid. A cell that equals the default item is empty. Each quadrant is an array
// indexed by {|x|, |y|}, and 0 belongs to the positive side.
template <CrossAlgorithm::ISettable T>
class PosNegMatrix {
 public:
  PosNegMatrix(int x, int y, T _defaultItem)
      : BothPositiveList({x, y}, _defaultItem),
        BothNegativeList(BothPositiveList),
        XNegativeList(BothPositiveList),
        YNegativeList(BothPositiveList),
        defaultItem(std::move(_defaultItem)) {}

  const T& operator[](IntVector pos) const {
    const Array2D<T>& quadrant = this->*QuadrantOf(pos);
    return quadrant.Contains(pos.Abs()) ? quadrant[pos.Abs()] : defaultItem;
  }
  bool isPositionSet(IntVector pos) const { return (*this)[pos] != defaultItem; }
  bool isPositionSet(int x, int y) const { return isPositionSet({x, y}); }

  void Add(int x, int y, T item) { Add({x, y}, std::move(item)); }
  void Add(IntVector pos, T item) {
    Array2D<T>& quadrant = this->*QuadrantOf(pos);
    if (!quadrant.Contains(pos.Abs())) Grow(quadrant, pos.Abs());
    quadrant[pos.Abs()] = std::move(item);
  }

  // How many columns lie left of the origin, and how many rows above it.
  IntVector CalculateOffsetVector() const {
    return {std::max({BothNegativeList.Width(), XNegativeList.Width(), 1}) - 1,
            std::max({BothNegativeList.Height(), YNegativeList.Height(), 1}) - 1};
  }
  IntVector GetRealSize() const {
    return CalculateOffsetVector() +
           IntVector{std::max(BothPositiveList.Width(), YNegativeList.Width()),
                     std::max(BothPositiveList.Height(), XNegativeList.Height())};
  }
  Array2D<T> ColapseIntoOneGrid() const {
    const IntVector offset = CalculateOffsetVector();
    Array2D<T> grid(GetRealSize(), defaultItem);
    grid.ForEachPosition([&](IntVector at) { grid[at].SetInstance((*this)[at - offset]); });
    return grid;
  }

 private:
  static auto QuadrantOf(IntVector pos) {
    if (pos.X < 0) {
      return pos.Y < 0 ? &PosNegMatrix::BothNegativeList : &PosNegMatrix::XNegativeList;
    }
    return pos.Y < 0 ? &PosNegMatrix::YNegativeList : &PosNegMatrix::BothPositiveList;
  }

  // The growth is exact, because the quadrants' sizes are the matrix's extent.
  void Grow(Array2D<T>& quadrant, IntVector index) const {
    const IntVector size{std::max(index.X + 1, quadrant.Width()),
                         std::max(index.Y + 1, quadrant.Height())};
    Array2D<T> grown(size, defaultItem);
    quadrant.ForEachPosition([&](IntVector at) { grown[at] = std::move(quadrant[at]); });
    quadrant = std::move(grown);
  }

  Array2D<T> BothPositiveList;
  Array2D<T> BothNegativeList;
  Array2D<T> XNegativeList;
  Array2D<T> YNegativeList;
  T defaultItem;
};

}  // namespace quillet::Tarnwick::PosNegMatrix
