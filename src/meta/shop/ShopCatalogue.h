#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"

namespace quillet {

struct ShopItem {
  std::string Rewards;  // as RewardData reads them
  int Price = 0;        // in coins
  std::string Name;     // a translation key; an entry of one kind is named after its goods
  QUILLET_RECORD(ShopItem, (), Rewards, Price, Name);
};

// What the shop sells, section by section.
struct ShopCatalogue {
  std::vector<ShopItem> Bundles;
  std::vector<ShopItem> Bees;
  std::vector<ShopItem> Coins;
  std::string SpecialOffer;  // its rewards; without any, it does not show
  QUILLET_RECORD(ShopCatalogue, (), Bundles, Bees, Coins, SpecialOffer);

  static std::shared_ptr<ShopCatalogue> Get() {
    return Resources::Load<ShopCatalogue>("ShopCatalogue");
  }
};

}  // namespace quillet
