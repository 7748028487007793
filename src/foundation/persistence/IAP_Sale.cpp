/*
 * Runs a timed sale: setting one records its type and expiry, and the sale counts as on through
 * the expiry moment itself.
 */
#include "foundation/persistence/IAP_Sale.h"

#include "foundation/events/EconomyEvents.h"
#include "game/GameFlow/GameFlow.h"

namespace quillet {

bool IAP_Sale::isOnSale() const {
  return _typeOfSale != IAP_SaleType::None && SaleExpiryDate() >= DateTime::Now();
}

void IAP_Sale::SetSale(IAP_SaleType type, DateTime expiry) {
  _typeOfSale = type;
  _expiryDate = expiry.ToBinary();
  GameFlow::SaveThisFrame();
  GEvent_IAPS_SaleStarted{.Sale = this}.FireEvent();
}

void IAP_Sale::EndIfExpired() {
  if (_typeOfSale == IAP_SaleType::None || isOnSale()) return;
  // The type is cleared first, so listeners already see no sale and another call returns early.
  const IAP_SaleType old = std::exchange(_typeOfSale, IAP_SaleType::None);
  GEvent_IAPS_SaleIsOver{.Expired = true, .OldSaleType = old}.FireEvent();
}

}  // namespace quillet
