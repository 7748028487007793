#pragma once

#include "meta/shop/NewMarketSlate.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Template.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class CanvasGroup;
class CurrencyUI;
struct ShopItem;

// The shop. It takes the place of the scene, and sells hints and bees for coins, at half price
// while a sale runs.
class NewMarket : public AdvancedPopUp {
 public:
  Ref<CanvasGroup> myCG;
  Ref<Node> DTO_GO;  // the sale's countdown
  Ref<Text> DTO_Text;
  Ref<CurrencyUI> coins;
  Pool<NewMarketSlate> Pool_Bundles, Pool_Bees, Pool_Coins, Pool_Rewarded;

  void InitializePopUp() override;
  void ClosePopUp() override;
  void RegeneratePopUp(bool AvoidAnim, bool launchFBAnalytics = false);
  void UpdateDTO(DateTime now);
  void OnEnabled() override;

 private:
  void PlaceEntries(Pool<NewMarketSlate>& pool, const std::vector<ShopItem>& items);
  static void Place(Pool<NewMarketSlate>& pool, Action click, ShopOffer offer);
  void Buy(const ShopOffer& offer);
  void FollowSale();
  Routine FadeIn();
  Routine FadeOut();
  void Leave();

  bool ShowFreeCurrencyPopUp = true;
  RoutineHandle fading_;
};

}  // namespace quillet
