#pragma once

#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet::OstrelCMP {

// The countries that a rule naming "EU" covers, in the order in which a code is looked up: the
// Union, with the territories and neighbours that are treated alike. The shipped record adds the
// rest of the Economic Area, the countries that ask for ad consent as well, and the Union's own
// territories that have codes of their own.
struct ConsentRegions {
  static constexpr char kResourceName[] = "ConsentRegions";

  std::vector<std::string> EU_COUNTRIES = {
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU",
      "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "ES", "PT", "RO", "SK", "SI",
      "SE", "GB", "GF", "PF", "TF", "EL", "UK", "ME", "IS", "AL", "RS", "TR", "MK"};
  QUILLET_RECORD(ConsentRegions, (), EU_COUNTRIES);
};

}  // namespace quillet::OstrelCMP
