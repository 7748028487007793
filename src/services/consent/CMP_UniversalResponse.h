#pragma once

#include <fmt/core.h>

#include <string>

namespace quillet {

// What came of asking for consent, whether the game asked or the consent platform did.
struct CMP_UniversalResponse {
  std::string alias;
  bool hasConsent = false;
  bool isEUUser = false;
  bool isCCPAUser = false;
  bool isNew = false;  // decided in this run

  std::string ToString() const {
    const auto text = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("UMP Universal Response: {} consent is {}, eu user is: {}, is new is: {}",
                       alias, text(hasConsent), text(isEUUser), text(isNew));
  }
};

}  // namespace quillet
