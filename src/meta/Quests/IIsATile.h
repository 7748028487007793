#pragma once

namespace quillet {

// Anything that stands on the map's path: a tile, or a quest's marker beside one.
class IIsATile {
 public:
  virtual int myTileNumber() const = 0;

 protected:
  ~IIsATile() = default;
};

}  // namespace quillet
