#pragma once

#include <vector>

#include "services/consent/CMP_Response.h"

namespace quillet::OstrelCMP::Data {

// The player's consent answers, at most one for each rule, kept in the profile.
struct CMP_ProfileData {
  std::vector<CMP_Response> responses;
  int currentResponseIndex = -1;  // none when it lies outside the list
  QUILLET_RECORD(CMP_ProfileData, (), responses, currentResponseIndex);
};

}  // namespace quillet::OstrelCMP::Data
