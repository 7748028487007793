/*
 * Keeps an entry's offer with its click action, and draws the goods entries from that offer.
 * Initialize stores both before it calls UpdateUI, which reads them; UpdateUI may run again later
 * to follow the player's balance.
 */
#include "meta/shop/NewMarketSlate.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/utils/ImageDictionary.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/rewards/RewardSlateView.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Text.h"
#include "ui/toolkit/TButton.h"

namespace quillet {

void NewMarketSlate::Initialize(Action click, ShopOffer content) {
  click_ = std::move(click);
  content_ = std::move(content);
  UpdateUI();
}

void NewMarketSlate::Click() {
  // A copy, because a purchase fills the entries anew.
  if (const Action click = click_) click();
}

void NewMarketSlate_Goods::UpdateUI() {
  for (size_t i = 0; i < slots.size(); ++i) {
    // With three slots and two rewards, the third slot is hidden. Rewards beyond the last slot are
    // not drawn.
    slots[i].root->SetActive(i < content_.rewards.size());
    if (i >= content_.rewards.size()) continue;
    slots[i].picture->SetSprite(ImageDictionary::GetImage(content_.rewards[i].Sprite_Key));
    slots[i].amount->SetText(RewardSlateView::AmountText(content_.rewards[i]));
  }
  const bool single = content_.rewards.size() == 1;
  const std::string kind = single ? Unicode::ToUpper(content_.rewards[0].Currency_Key) : "BUNDLE";
  // The item's own name wins. Without one, a lone reward with the key "abc" looks up
  // "<GOODS_ABC>", and several rewards look up "<GOODS_BUNDLE>".
  const std::string name =
      Localization::Translate(content_.name.empty() ? "<GOODS_" + kind + ">" : content_.name);
  nameText->SetText(single ? name : "");
  bundleTag->SetActive(!single);
  bundleText->SetText(single ? "" : name);
  badge->SetActive(content_.onSale);
  priceText->SetText(std::to_string(content_.price));
  buyButton->SetInteractable(CurrencyManager::Owned(CurrencyManager::MONEY) >= content_.price);
}

}  // namespace quillet
