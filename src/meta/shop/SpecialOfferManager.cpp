/*
 * Tests the remote rules against the profile and opens the special offer's popup if they allow it.
 * The check is not a pure question: it counts levels without the offer and resets that count when
 * it says yes, so it must run once per occasion.
 */
#include "meta/shop/SpecialOfferManager.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/persistence/Profile.h"
#include "foundation/utils/Extensions.h"
#include "meta/shop/MarketData.h"
#include "meta/shop/SpecialOfferPopUp.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {

bool SpecialOfferManager::ShowSpecialOffer(int levelID, int coins, bool isMarketCheck,
                                           std::function<void(bool)> OnShowFinished) {
  if (!SpecialOfferCheck(levelID, coins, isMarketCheck)) {
    CallOnce(OnShowFinished, false);
    return false;
  }
  // Added before the popup opens, because the popup can finish closing within its own
  // InitializePopUp, and a later listener would miss the signal.
  if (OnShowFinished) SpecialOfferPopUp::OnPopUpClosed->Add([=] { OnShowFinished(true); });
  PopUp::ShowAdvancedPopUp(PopUp::SPECIAL_OFFER_ADV_POPUP);
  return true;
}

bool SpecialOfferManager::SpecialOfferCheck(int levelID, int coins, bool isMarketCheck) {
  const MarketData& rules = RemoteConfigManager::MarketData();
  Profile& profile = *Profile::instance();
  if (levelID > 0 && levelID < rules.THRLVL_SPECIAL_OFFER) return false;
  const int mostTimes = rules.SPECIAL_OFFER_MAX_BOUGHT_TIMES;
  if (mostTimes > 0 && profile.SpecialOffer_BoughtTimes >= mostTimes) return false;

  int& levelsWithout = profile.SpecialOffer_NotShownCounter;
  // Counted before the tests below, so a level refused for its balance or place still brings the
  // offer nearer. With a frequency of 3, the count goes 1, 2, 3, and the third level may show it.
  if (!isMarketCheck) levelsWithout = Saturated(int64_t{levelsWithout} + 1);
  if (rules.SPECIAL_OFFER_MAX_COINS >= 0 && coins > rules.SPECIAL_OFFER_MAX_COINS) return false;
  if (levelsWithout < rules.SPECIAL_OFFER_LEVEL_FRECUENCY) return false;
  if (isMarketCheck != (rules.SPECIAL_OFFER_PLACE > 0)) return false;
  levelsWithout = 0;
  return true;
}

}  // namespace quillet
