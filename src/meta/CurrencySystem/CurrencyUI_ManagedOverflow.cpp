/*
 * Shows a coin count in a box that stops growing past a digit limit, and switches its badges on
 * gift and sale events while it is enabled.
 */
#include "meta/CurrencySystem/CurrencyUI_ManagedOverflow.h"

#include "foundation/events/EconomyEvents.h"
#include "foundation/persistence/Profile.h"
#include "platform/ui/Image.h"

namespace quillet {

void CurrencyUI_ManagedOverflow::ChangeText(int value) {
  CurrencyUI::ChangeText(value);
  const int digits = value > 0 ? std::ssize(std::to_string(value)) : 0;
  if (std::exchange(oldDigits, digits) == digits) return;
  // With the defaults, 99999 has 5 digits and the box still fits itself; 100000 has 6, so the
  // fitter goes off and the width is set to 285.
  if (myContentFitter) myContentFitter->SetEnabled(digits <= MaxDigits);
  if (digits > MaxDigits) ChildRT->SetSize(kHorizontal, MaxChildWidth);
}

void CurrencyUI_ManagedOverflow::OnEnabled() {
  CurrencyUI::OnEnabled();
  if (!alertDailyGift) return;
  GEvent_IAPS_DailyGift::RegisterWhileEnabled(this, [this](const GEvent_IAPS_DailyGift& gift) {
    alertDailyGift->node().SetActive(gift.active);
  });
  if (normalIcon && salesIcon) FollowSales();
}

void CurrencyUI_ManagedOverflow::FollowSales() {
  GEvent_IAPS_SaleStarted::RegisterWhileEnabled(
      this, [this](const GEvent_IAPS_SaleStarted& started) { ShowSale(started.Sale->isOnSale()); });
  GEvent_IAPS_SaleIsOver::RegisterWhileEnabled(this, [this] { ShowSale(false); });
  // The events tell only of changes, so a sale that is already running is read from the profile.
  if (Profile* profile = Profile::instance()) ShowSale(profile->Sale().isOnSale());
}

// Needs all three icons; OnEnabled checks them before it follows sales.
void CurrencyUI_ManagedOverflow::ShowSale(bool onSale) {
  normalIcon->node().SetActive(!onSale);
  salesIcon->node().SetActive(onSale);
  alertDailyGift->node().SetActive(onSale);
}

}  // namespace quillet
