#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/consent/CMP_Rule.h"

// Which consent rules hold in a region.
namespace quillet::OstrelCMP {

struct FilteredRule {
  CMP_Rule Rule;
  std::string RegionApplied;  // the code under which it matched
};

// With `addWhenMissingRegion` a country matches a rule for one of its parts. With `hasToBeEqual` a
// part of a country does not match a rule for the whole of it.
std::optional<FilteredRule> FilterOneRule(const CMP_Rule& rule, const std::string& code,
                                          bool addWhenMissingRegion = false,
                                          bool hasToBeEqual = false);

// In the order of the rules. One that names the very part of the country drives out those that name
// only the country.
std::vector<FilteredRule> FilterRulesByUserRegion(const std::vector<CMP_Rule>& rules,
                                                  const std::string& code,
                                                  bool addWhenMissingRegion = false);
std::vector<CMP_Rule> FilterRulesByUserRegion_NoRegion(const std::vector<CMP_Rule>& rules,
                                                       const std::string& code,
                                                       bool addWhenMissingRegion = false);

}  // namespace quillet::OstrelCMP
