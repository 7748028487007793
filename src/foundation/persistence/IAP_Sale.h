#pragma once

#include <cstdint>

#include "platform/engine/DateTime.h"
#include "platform/engine/Record.h"

namespace quillet {

enum class IAP_SaleType { None, Sale50percent };

// The discount sale that the player has won, kept in the profile. It runs by the device's clock.
class IAP_Sale {
 public:
  IAP_SaleType TypeOfSale() const { return _typeOfSale; }
  DateTime SaleExpiryDate() const { return DateTime::FromBinary(_expiryDate); }
  bool isOnSale() const;

  // Fires GEvent_IAPS_SaleStarted.
  void SetSale(IAP_SaleType type, DateTime expiry);
  // Ends a sale whose time is up and fires GEvent_IAPS_SaleIsOver, once for each sale.
  void EndIfExpired();

 private:
  IAP_SaleType _typeOfSale = IAP_SaleType::None;
  int64_t _expiryDate = DateTime::Now().ToBinary();
  QUILLET_RECORD(IAP_Sale, (), _typeOfSale, _expiryDate);
};

}  // namespace quillet
