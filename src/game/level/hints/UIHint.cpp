/*
 * Takes a hint button from tap to payment to redraw. Hint chooses between the stock and Buy; both
 * go through GiveHint and take payment only when the behaviour answers true. The stock, the price
 * and the sales counter live outside the button, so a change that concerns all buttons is spread
 * with ForceUpdateAllInstance. A second component counts timer updates and shakes the button
 * unless a correct word or a given hint sets the count back.
 */
#include "game/level/hints/UIHint.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/GamePlay_RCSettings.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/device/Toast.h"
#include "foundation/events/DataEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/InGameUIController.h"
#include "game/level/LevelSession.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/rewards/CurrencyAdsPopUp.h"
#include "platform/ui/Text.h"
#include "ui/PopUps/PopUp.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/TButton.h"
#include "ui/toolkit/UIButtonNotification.h"

namespace quillet {
namespace {

constexpr float kCooldownSeconds = 0.55f;

// A reference into the profile: raising or lowering the result changes the stored counter itself.
int& SalesLeft() { return HintBehaviour::profile().hintSalesCounter; }
int ShakeSeconds() { return RemoteConfigManager::GamePlaySettings().HINT_SHAKE_SECONDS_FIRST; }

}  // namespace

void UIHint::OnEnabled() {
  GEvent_RoulettePopUp_HintSales::RegisterWhileEnabled(this, &UIHint::SetHintSales);
  GEvent_Currency_AddedCurrency::RegisterWhileEnabled(this, &UIHint::OnCurrencyAdded);
  // What the end of the level pays shows in the next one.
  GEvent_Data_WordIsCorrect::RegisterWhileEnabled(this, [this](const auto& word) {
    // Only OnEnabled registers the currency listener, so it stays off until the button is next
    // enabled. Redraws through the shared action still arrive.
    if (word.isLastWord)
      GEvent_Currency_AddedCurrency::UnregisterListener(this, &UIHint::OnCurrencyAdded);
  });
  UpdateAllInstancesAction->AddWhileEnabled(this, &UIHint::UpdateHintUI);
  UpdateHintUI();
}

void UIHint::Hint() {
  // A tap refused here starts no cooldown. An accepted one sets the flag before anything is given,
  // so a second tap within 0.55 seconds cannot pay twice.
  if (activeCD || PopUp::IsAnyPopUpActive()) return;
  activeCD = true;
  StartRoutine(After(Seconds(kCooldownSeconds), [this] {
    myButton->SetInteractable(true);
    activeCD = false;
  }));

  if (HintBehaviour::Stock(Type) <= 0) return Buy();
  if (GiveHint()) HintBehaviour::PayFromStock(Type);
  UpdateHintUI();
}

bool UIHint::GiveHint() {
  if (!myBehaviour->DoHintAction(Type)) return false;
  if (!SoundAlias.empty()) SoundSystem::Play(SoundAlias);
  return true;
}

void UIHint::Buy() {
  const int price = MoneyCost();
  // A balance equal to the price is enough: 100 coins buy a hint that costs 100. The price is read
  // once, so the amount checked is the amount paid, whatever changes while the hint is given.
  if (price > HintBehaviour::Stock(CurrencyManager::MONEY)) return OfferCoins();
  if (!GiveHint()) return;
  HintBehaviour::PayCoins(price);
  // The test keeps the counter from falling below 0. The counter is shared, hence the redraw of
  // all buttons and not just this one.
  if (SalesLeft() > 0) --SalesLeft();
  ForceUpdateAllInstance();
}

void UIHint::OfferCoins() {
  const int behaviour = RemoteConfigManager::GamePlaySettings().NO_COINS_BEHAVIOUR_2;
  // Settings 0 and 4 go on to the ad pop-up, which is opened only with a connection; other values
  // open the shop.
  if (behaviour != 0 && behaviour != 4) return InGameUIController::OpenShop();
  if (!DeviceContext::HasInternet())
    return Toast::ShowToast(Localization::Translate("<NOINTERNET>"));
  CurrencyAdsPopUp::Open(CurrencyAdsPopUp::HINT);
}

void UIHint::UpdateHintUI() {
  HintPanelObject->SetActive(myBehaviour->isUnlocked());
  const int stock = HintBehaviour::Stock(Type);
  myBehaviour->UpdateUI(stock);
  if (CoinObject) CoinObject->SetActive(stock <= 0);
  if (xTextObject) xTextObject->SetActive(stock > 0);
  // Sale colours go with a price, not with a stock. With 2 in stock and 3 sales left the button
  // shows 2 and no sale; with none in stock it shows the price and the sale.
  ActiveSales(stock <= 0 && SalesLeft() > 0);
  _hintCostText->SetText(std::to_string(stock > 0 ? stock : MoneyCost()));
  _hintsCounterText->SetText(std::to_string(SalesLeft()));
}

void UIHint::ActiveSales(bool active) {
  if (_sales && active)
    _sales->SetButtonColors(notificationColor, outlineNotificationColor, iconNotificationColor);
  if (_sales && !active)
    _sales->SetButtonColors(defaultColor, outlineDefaultColor, iconDefaultColor);
  // NoDiscountTracker hides the counter alone; the colours above still change.
  _hintsCounterText->node().Parent()->SetActive(active && !NoDiscountTracker);
}

void UIHint::SetHintSales(const GEvent_RoulettePopUp_HintSales& sale) {
  // Every button hears of a sale, but only one may count it.
  if (Type == HintTypes::kHint) SalesLeft() = Saturated(int64_t{SalesLeft()} + sale.amount);
  // A button that redraws before the kHint one has counted shows the old number until that
  // button's own call here redraws it.
  ForceUpdateAllInstance();
  if (sale.animated) animator->Play("shake");
}

// A chest's hints are counted as it closes, once the player has seen them handed over.
void UIHint::OnCurrencyAdded(const GEvent_Currency_AddedCurrency& added) {
  if (ChestPopUp::RewardsUnshown()) return;
  // Coins do not redraw a button of another type, since it shows a price and not the balance.
  if (added.Type == Type && !GameFlow::i()->CurrentSession->NewSession) UpdateHintUI();
}

void UIHint_Shake::OnEnabled() {
  if (ShakeSeconds() <= 0) return;
  const auto startOver = [this] { counter = 0; };
  GEvent_Data_WordIsCorrect::RegisterWhileEnabled(this, startOver);
  GEvent_Data_HintGiven::RegisterWhileEnabled(this, startOver);
  TimeSystem::OnTimerUpdate->AddWhileEnabled(this, &UIHint_Shake::Tick);
}

void UIHint_Shake::Tick() {
  // The setting is read anew at each tick, and the second test stops the shaking if it has dropped
  // to 0. With a setting of 5, four ticks only count and the fifth shakes.
  if (++counter < ShakeSeconds() || ShakeSeconds() <= 0) return;
  animator->Play("shake");
  counter = 0;
}

}  // namespace quillet
