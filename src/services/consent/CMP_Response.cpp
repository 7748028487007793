/*
 * Builds a new consent answer, deciding whether it is permanent, and formats an answer as text.
 */
#include "services/consent/CMP_Response.h"

#include <fmt/core.h>

#include "services/consent/CMPUtils.h"
#include "services/consent/CMP_Rule.h"

namespace quillet {

CMP_Response CMP_Response::CreateResponse(const CMP_Rule& rule, int answer,
                                          std::string regionApplied, std::string userRegion,
                                          bool forcePermanent) {
  const auto liesWithin = [&userRegion](const std::string& code) {
    return code.starts_with(userRegion);
  };
  // For user region "US", a rule that lists "US-CA" but not "US" makes the answer temporary unless
  // forced: "US-CA" starts with "US", so the player's part could still matter. For "FR" no such
  // code starts with it, and the answer is permanent.
  const bool permanent = forcePermanent || OstrelCMP::CMPUtils::DoesCodeHasRegion(userRegion) ||
                         rule.IsRegionCodePresent(userRegion) ||
                         std::ranges::none_of(rule.regionCodes, liesWithin);
  return {rule.alias, answer,        std::move(regionApplied), std::move(userRegion),
          permanent,  /*isNew=*/true};
}

std::string CMP_Response::ToString() const {
  return fmt::format("CMP Response for alias: {} response: {} region: {}/{}", alias, response,
                     userRegion, regionApplied);
}

}  // namespace quillet
