#pragma once

#include <map>
#include <vector>

namespace quillet {

enum class LevelStateEnum { Locked, Unlocked, Beated };
enum class TileStateEnum { Locked, Unlocked, Beated };

struct LevelState {
  int Level_ID = 0;
  LevelStateEnum State = LevelStateEnum::Locked;
  float Beated = 0;  // the player's best completion of it
};
using LevelStates = std::map<int, LevelState>;

// One area of the map, and how far the player has come with its levels.
struct TileState {
  int Tile_ID = 0;
  TileStateEnum State = TileStateEnum::Locked;
  LevelStates LevelsState_Dictionary;

  std::vector<int> CompletedLevels() const {
    std::vector<int> completed;
    for (const auto& [id, level] : LevelsState_Dictionary) {
      if (level.State == LevelStateEnum::Beated) completed.push_back(id);
    }
    return completed;
  }
  bool AllLevelsCompleted() const {
    return CompletedLevels().size() == LevelsState_Dictionary.size();
  }
};
using TileStates = std::map<int, TileState>;

}  // namespace quillet
