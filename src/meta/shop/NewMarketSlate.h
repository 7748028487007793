#pragma once

#include <vector>

#include "meta/rewards/RewardData.h"
#include "platform/engine/Node.h"

namespace quillet {

class Image;
class TButton;
class Text;

struct ShopOffer {
  std::vector<RewardData> rewards;
  int price = 0;
  bool onSale = false;
  std::string name;  // a translation key, or empty
};

// An entry of the shop.
class NewMarketSlate : public Component {
 public:
  Ref<Node> badge;

  virtual void Initialize(Action click, ShopOffer content);
  void Click();
  virtual void UpdateUI() = 0;

 protected:
  ShopOffer content_;

 private:
  Action click_;
};

// Some goods, and a button with their price that works while the player has the coins.
class NewMarketSlate_Goods : public NewMarketSlate {
 public:
  struct Slot {
    Ref<Node> root;
    Ref<Image> picture;
    Ref<Text> amount;
  };

  std::vector<Slot> slots;
  Ref<Text> nameText;    // for an entry of one kind, which leaves room for it
  Ref<Node> bundleTag;   // names an entry of several kinds instead
  Ref<Text> bundleText;  // on the tag
  Ref<TButton> buyButton;
  Ref<Text> priceText;

  void UpdateUI() override;
};

// Coins for a video. Its template gives it the button that does that.
class NewMarketSlate_Rewarded : public NewMarketSlate {
 public:
  void UpdateUI() override { badge->SetActive(false); }
};

}  // namespace quillet
