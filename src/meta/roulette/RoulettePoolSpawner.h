#pragma once

#include <string>
#include <vector>

#include "foundation/persistence/SerializableDictionary.h"
#include "platform/engine/Template.h"

namespace quillet {

class Image;
class Text;
struct Roulette_Loot;
struct Sprite;

// A slice of the wheel starts at `rotation` degrees, and covers the share `size` of a turn.

// The background of a slice.
class RouletteSlate : public Component {
 public:
  Ref<Image> BackImage;  // filled radially

  void Initialize(float rotation, float size);
};

// A slice's picture, its amount, or both.
class RouletteSlate_Text : public Component {
 public:
  Ref<Text> RewardText;
  Ref<Image> RewardImage;
  Ref<Node> myRT;                           // is turned to the middle of the slice
  std::vector<const Sprite*> CoinsSprites;  // by tier

  void Initialize(float rotation, const Roulette_Loot& loot, float size);
};

using RoulettePool_Tier = SerializableDictionary<std::string, Pool<RouletteSlate>>;
using RoulettePool_Type = SerializableDictionary<std::string, Pool<RouletteSlate_Text>>;

// The wheel's slates: backgrounds by "T" and a tier, and the others by currency.
class RoulettePoolSpawner : public Component {
 public:
  RoulettePool_Tier BackPool, BackTextPool;
  RoulettePool_Type FrontPool, FrontTextPool;

  // A key without a pool is reported, and gives null.
  RouletteSlate* GiveMeBack(const std::string& tier);
  RouletteSlate_Text* GiveMeFront(const std::string& type);
  RouletteSlate_Text* GiveMeFront_Text(const std::string& type);
  void RemoveAll();
};

}  // namespace quillet
