/*
 * Fills the shop from the catalogue, sells its entries for coins and fades between the scene and
 * the shop. InitializePopUp leaves at once without a catalogue; otherwise RegeneratePopUp fills
 * the pools, sets up the sale's countdown and starts FadeIn. A tap on a priced entry runs Buy, and
 * when the chest that it opens is closed, an event refreshes the balance and the entries.
 * ClosePopUp starts FadeOut, which ends in Leave. The handle fading_ keeps opening and closing
 * from cutting into a running fade.
 */
#include "meta/shop/NewMarket.h"

#include "Ads/Core/AdManager_Template.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/device/Toast.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/events/EconomyEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"
#include "game/level/hints/UIHint.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/rewards/CurrencyAdsPopUp.h"
#include "meta/shop/ShopCatalogue.h"
#include "meta/shop/SpecialOfferManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/toolkit/FadeCanvas.h"

namespace quillet {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr int kVideoEntryBehaviour = 3;

IAP_Sale& Sale() { return Profile::instance()->Sale(); }

int LevelID() {
  const LevelSession& session = *GameFlow::i()->CurrentSession;
  return session.NewSession ? *GameController::LastIDLevel : session.Parameters().ID;
}

// Rockets and bullseyes go by flags in the profile, bees by level, and any other currency counts
// as unlocked. With firstWithBees at 10, a TotalLevelID() of 9 unlocks bees (9 + 1 >= 10) and 8
// does not.
bool IsUnlocked(const RewardData& reward) {
  const ProgresionProfile& unlocked = Profile::instance()->Progression();
  if (reward.Currency_Key == RewardData::ROCKET_CURR_KEY) return unlocked.Unlock_Hint_Rocket;
  if (reward.Currency_Key == RewardData::BULLSEYE_CURR_KEY) return unlocked.Unlock_Hint_Bullseye;
  const int firstWithBees = RemoteConfigManager::GamePlaySettings().BEES_NO_BEES_UNTIL_LEVEL;
  return reward.Currency_Key != RewardData::BEES_CURR_KEY ||
         Profile::TotalLevelID() + 1 >= firstWithBees;
}

// Both wait by their own clock, because the scene may go away under them.
Routine FadeScene(float from, float to) {
  if (FadeCanvas* scene = FadeCanvas::i()) scene->FadeTo(from, to, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
}

// The shop is drawn on the landscape itself, undimmed.
IFakeFadeCanvas& Foreground() {
  PopUpForegroundCanvas::i()->DimCover(false);
  return *PopUpForegroundCanvas::i()->PopUpFakeCanvas();
}

// It ends with the frame in which the fade does, so that what follows shows in the next picture:
// a frame later, the bare landscape stood one more picture between the shop and the screen.
Routine FadeForeground(float from, float to) {
  // Shared with the callback, so that the flag outlives this routine if the routine is dropped
  // before the fade reports back.
  const auto done = std::make_shared<bool>(false);
  Foreground().FadeTo(
      from, to, kFadeSeconds, [done](float) { *done = true; }, /*soft=*/false);
  co_await EndOfFrame();
  while (!*done) {
    co_await NextFrame();
    co_await EndOfFrame();
  }
}

}  // namespace

void NewMarket::OnEnabled() {
  // The entries carry prices fixed when they were placed, so the end of a sale needs a rebuild.
  // Passing true keeps the open shop from fading in again.
  GEvent_IAPS_SaleIsOver::RegisterWhileEnabled(this, [this] { RegeneratePopUp(true); });
  GEvent_ChestPopUp_Closed::RegisterWhileEnabled(this, [this] {
    coins->UpdateAndAnimate(kFadeSeconds);
    for (NewMarketSlate* entry : node().GetAllInChildren<NewMarketSlate>()) entry->UpdateUI();
  });
}

void NewMarket::InitializePopUp() {
  if (fading_) return;
  if (!ShopCatalogue::Get()) {
    Toast::ShowToast(Localization::Translate("<MARKET_NOT_READY>"));
    return Leave();
  }
  AdManager_Template::Banner_Hide();
  coins->InstantUpdate();
  RegeneratePopUp(false);
  // This asks as the shop, so it does not count as a level played without the offer. Nothing waits
  // for the answer, hence no callback.
  SpecialOfferManager::ShowSpecialOffer(LevelID(), CurrencyManager::Owned(CurrencyManager::MONEY),
                                        /*isMarketCheck=*/true, nullptr);
}

void NewMarket::RegeneratePopUp(bool AvoidAnim, bool /*launchFBAnalytics*/) {
  // Everything goes back first; otherwise a rebuild would add a second set of entries to the
  // first.
  for (auto* pool : {&Pool_Bundles, &Pool_Bees, &Pool_Coins, &Pool_Rewarded}) pool->ReturnAll();
  const std::shared_ptr<ShopCatalogue> catalogue = ShopCatalogue::Get();
  PlaceEntries(Pool_Bundles, catalogue->Bundles);
  PlaceEntries(Pool_Bees, catalogue->Bees);
  PlaceEntries(Pool_Coins, catalogue->Coins);
  if (RemoteConfigManager::GamePlaySettings().NO_COINS_BEHAVIOUR_2 == kVideoEntryBehaviour) {
    Place(Pool_Rewarded, nullptr, {});
  }
  FollowSale();
  if (AvoidAnim) return;
  // Set anew for each animated opening, because ClosePopUp may have cleared it the last time.
  ShowFreeCurrencyPopUp = true;
  fading_ = StartRoutine(FadeIn());
}

void NewMarket::PlaceEntries(Pool<NewMarketSlate>& pool, const std::vector<ShopItem>& items) {
  const bool onSale = Sale().isOnSale();
  for (const ShopItem& item : items) {
    // The half price is a whole number, rounded down: 75 becomes 37.
    const ShopOffer offer{RewardData::Deserialize_Rewards(item.Rewards),
                          onSale ? item.Price / 2 : item.Price, onSale, item.Name};
    // One locked reward drops the whole item. Empty rewards need their own test, because all_of is
    // true for an empty list.
    if (offer.rewards.empty() || !std::ranges::all_of(offer.rewards, IsUnlocked)) continue;
    // The click holds its own copy of the offer, so the player pays the price that the entry
    // shows.
    Place(
        pool, [this, offer] { Buy(offer); }, offer);
  }
}

void NewMarket::Place(Pool<NewMarketSlate>& pool, Action click, ShopOffer offer) {
  NewMarketSlate& entry = pool.Take();
  entry.Initialize(std::move(click), std::move(offer));
  // Moves the entry behind its siblings, so the order on screen follows the catalogue and not the
  // order in which the pool hands entries out.
  entry.node().SetSiblingIndex(pool.parent->ChildCount());
}

void NewMarket::Buy(const ShopOffer& offer) {
  // A second tap while the chest is open must not pay again.
  if (PopUp::IsAdvancedPopUpActive(PopUp::CHEST_ADV_POPUP)) return;
  if (!CurrencyManager::i()->_RemoveCurrency(CurrencyManager::MONEY, offer.price)) return;
  coins->UpdateAndAnimate(kFadeSeconds);
  ChestPopUp::SetChest_Normal(offer.rewards, {.Title_Key = "<SHOP_BOUGHT>", .instant = true});
}

void NewMarket::FollowSale() {
  // Each rebuild comes through here, so the old handler goes first; otherwise they would pile up.
  TimeSystem::OnTimerUpdate->RemoveAll(this);
  DTO_GO->SetActive(Sale().isOnSale());
  if (!DTO_GO->ActiveSelf()) return;
  TimeSystem::OnTimerUpdate->AddWhileEnabled(this, &NewMarket::UpdateDTO);
  // Fills in the countdown now, instead of leaving the old text until the next tick.
  UpdateDTO(DateTime::Now());
}

void NewMarket::UpdateDTO(DateTime now) {
  DTO_Text->SetText(
      Extensions::ToString_DaysToSeconds_digitalFormat(Sale().SaleExpiryDate() - now));
}

Routine NewMarket::FadeIn() {
  myCG->SetAlpha(0);
  myCG->SetBlocksHits(false);
  co_await FadeScene(1, 0);
  // The shop appears in one step; the fade that the player sees is the foreground's.
  myCG->SetAlpha(1);
  myCG->SetBlocksHits(true);
  co_await FadeForeground(0, 1);
}

void NewMarket::ClosePopUp() {
  // The back key reaches every open popup, but is meant for the one on top.
  if (fading_ || PopUp::OpenPopUps().back() != PopUp::MARKET_ADV_POPUP) return;
  UIHint::ForceUpdateAllInstance();
  // The flag decides two things: whether the ads popup opens here, and whether FadeOut brings the
  // banner back. At 0 the popup stays away and the banner returns.
  if (RemoteConfigManager::GamePlaySettings().NOCOINS_TIENDA == 0) ShowFreeCurrencyPopUp = false;
  if (ShowFreeCurrencyPopUp) CurrencyAdsPopUp::Open(CurrencyAdsPopUp::MARKET);
  fading_ = StartRoutine(FadeOut());
}

Routine NewMarket::FadeOut() {
  myCG->SetBlocksHits(false);
  co_await FadeForeground(1, 0);
  // The foreground is shared, so it gets its alpha back for whoever uses it next. No wait may come
  // between this and hiding the shop, or the shop would flash up again.
  Foreground().SetAlpha(1);
  myCG->SetAlpha(0);
  co_await FadeScene(0, 1);
  if (!ShowFreeCurrencyPopUp) AdManager_Template::Banner_Show(false);
  Leave();
}

void NewMarket::Leave() {
  if (GameController* level = GameController::i()) level->PlayerBlocker->SetActive(false);
  node().SetActive(false);
}

}  // namespace quillet
