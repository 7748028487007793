#pragma once

#include "meta/CurrencySystem/CurrencyUI.h"

namespace quillet {

class ContentSizeFitter;
class Image;

// The header's coin counter. Its box grows with the number up to a limit, and it carries the badges
// of a sale and of the daily gift.
class CurrencyUI_ManagedOverflow : public CurrencyUI {
 public:
  float MaxChildWidth = 285;
  int MaxDigits = 5;
  Ref<ContentSizeFitter> myContentFitter;
  Ref<Node> ChildRT;  // the number's box
  Ref<Image> normalIcon;
  Ref<Image> salesIcon;
  Ref<Image> alertDailyGift;

  void ChangeText(int value) override;
  void OnEnabled() override;

 private:
  void FollowSales();
  void ShowSale(bool onSale);

  int oldDigits = -1;
};

}  // namespace quillet
