/*
 * Hands out pooled slates for the wheel and sets them to their place, size and content. RemoveAll
 * returns them to their pools together, so a new layout calls it before it takes any.
 */
#include "meta/roulette/RoulettePoolSpawner.h"

#include "foundation/trace/Trace.h"
#include "meta/rewards/RewardSlateView.h"
#include "meta/roulette/Roulette_Data.h"
#include "platform/ui/Text.h"

namespace quillet {
namespace {

template <class Slate>
Slate* Take(SerializableDictionary<std::string, Pool<Slate>>& pools, const std::string& key,
            const char* side) {
  if (Pool<Slate>* pool = pools.Find(key)) return &pool->Take();
  Trace::LogErrorFormat("RoulettePoolSpawner: No puedo dar un Slate {} de Tier: {}", side, key);
  return nullptr;
}

}  // namespace

void RouletteSlate::Initialize(float rotation, float size) {
  node().SetRotation(rotation);
  BackImage->SetFillAmount(size);
}

void RouletteSlate_Text::Initialize(float rotation, const Roulette_Loot& loot, float size) {
  node().SetRotation(rotation);
  // Half the slice in degrees: a share of 0.25 covers 90, and the content turns by 45 to its
  // middle.
  myRT->SetRotation(size * 180);
  const RewardData reward = loot.Reward().value();
  if (RewardText) RewardText->SetText(RewardSlateView::AmountText(reward));
  if (RewardImage && reward.Currency_Key == RewardData::COINS_CURR_KEY && !CoinsSprites.empty()) {
    // Tiers count from 1, and those outside the list take its nearest end: with 3 sprites, tier 5
    // gives index 2 and tier 0 index 0. An empty list is ruled out above, as it would cross the
    // bounds of the clamp.
    RewardImage->SetSprite(CoinsSprites[std::clamp<int>(loot.tier, 1, CoinsSprites.size()) - 1]);
  }
}

RouletteSlate* RoulettePoolSpawner::GiveMeBack(const std::string& tier) {
  return Take(BackPool, tier, "Back");
}

RouletteSlate_Text* RoulettePoolSpawner::GiveMeFront(const std::string& type) {
  return Take(FrontPool, type, "Front");
}

RouletteSlate_Text* RoulettePoolSpawner::GiveMeFront_Text(const std::string& type) {
  return Take(FrontTextPool, type, "Front");
}

void RoulettePoolSpawner::RemoveAll() {
  for (RoulettePool_Tier* pools : {&BackPool, &BackTextPool}) {
    for (auto& [tier, pool] : *pools) pool.ReturnAll();
  }
  for (RoulettePool_Type* pools : {&FrontPool, &FrontTextPool}) {
    for (auto& [type, pool] : *pools) pool.ReturnAll();
  }
}

}  // namespace quillet
