#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/utils/IntVector.h"

namespace quillet {

class Quest;

// What the level database knows of the level map and of quests. This game has neither, so these
// answer nothing. One that has them provides a subclass as a service.
class MapCatalogue {
 public:
  using Quests = std::vector<std::shared_ptr<Quest>>;

  virtual ~MapCatalogue() = default;

  virtual int MaxTile() const { return 0; }
  virtual std::vector<int> LevelsAtTile(int /*tile*/) const { return {}; }
  // The level's number within its tile, and the tile.
  virtual std::optional<IntVector> RelativeLevelAndTile(int /*levelID*/) const { return {}; }

  virtual std::shared_ptr<Quest> QuestByID(int /*id*/) const { return {}; }
  // The quests on the level path.
  virtual Quests LevelsQuests() const { return {}; }
  virtual std::shared_ptr<Quest> NextLevelsQuest(int /*previousTile*/) const { return {}; }
  virtual std::shared_ptr<Quest> QuestBetween(int /*tile*/, int /*nextTile*/) const { return {}; }
  // The others, which are those of any type but `pathType`.
  virtual Quests StartingQuests(const std::string& /*pathType*/) const { return {}; }
  virtual Quests QuestsAfter(const Quest&, const std::string& /*pathType*/) const { return {}; }
};

}  // namespace quillet
