/*
 * Picks the consent rules that hold for a player's region code. FilterOneRule tests a single rule,
 * first against the EU, then against its listed codes and last by the device's word.
 * FilterRulesByUserRegion runs it over the whole list, and a second time more strictly when a
 * match names a part of a country. Rules left to the consent platform are passed over here, since
 * PassCMPControlToGoogle collects them by the same test.
 */
#include "services/consent/RuleFilter.h"

#include "foundation/trace/Trace.h"
#include "services/consent/CMPUtils.h"
#include "services/consent/OstrelCMPManager.h"

namespace quillet::OstrelCMP {
namespace {

RegionComparison CompareOrReport(const std::string& code, const CMP_Rule& rule,
                                 const std::string& ruleCode) {
  // A bad code is only logged here; the comparison is still tried.
  if (!CMPUtils::IsCodeOK(ruleCode)) {
    Trace::LogErrorFormat("CMP: Rule {} contains an invalid Region {}", rule.alias, ruleCode);
  }
  try {
    return CMPUtils::CompareRegion(code, ruleCode);
  } catch (const RegionFormatError& error) {
    Trace::LogErrorFormat(
        "CMP: failed comparing regions. User Region={}. Rule.Alias={} Rule.RegionCode={}\nMore "
        "Info: {}",
        code, rule.alias, ruleCode, error.what());
    // A code that can't be compared counts as no match, so the rule's other codes still get their
    // turn.
    return RegionComparison::NotEqual;
  }
}

// Without a geolocation answer, the device's word on being in the EU is as good as its country.
bool HoldsByDevice(const CMP_Rule& rule) {
  return rule.alias == OstrelCMPManager::CMP_GDPR_ALIAS() && OstrelCMPManager::IsEUUserDevice() &&
         OstrelCMPManager::RegionDataType() != RegionData::RegionDataType::IPAPI;
}

}  // namespace

std::optional<FilteredRule> FilterOneRule(const CMP_Rule& rule, const std::string& code,
                                          bool addWhenMissingRegion, bool hasToBeEqual) {
  if (!rule.IsOk()) {
    Trace::LogErrorFormat("CMP: Rule {} is not OK", rule.alias);
    return std::nullopt;
  }
  // The EU is matched by membership, not by comparing codes. Such a rule is settled here: its
  // other codes are not tried, and hasToBeEqual has no effect on it.
  if (rule.IsRegionCodePresent(kEU)) {
    if (const auto member = CMPUtils::isEURegion(code)) return FilteredRule{rule, *member};
    return std::nullopt;
  }
  // The first matching code wins, so the order of regionCodes decides which one is recorded in
  // RegionApplied.
  for (const std::string& ruleCode : rule.regionCodes) {
    using enum RegionComparison;
    const RegionComparison comparison = CompareOrReport(code, rule, ruleCode);
    if (comparison == Equal || (comparison == CountryIsEqual && !hasToBeEqual) ||
        (comparison == CountryIsEqual_MissingRegion && addWhenMissingRegion)) {
      return FilteredRule{rule, ruleCode};
    }
  }
  if (HoldsByDevice(rule)) return FilteredRule{rule, kEU};
  return std::nullopt;
}

std::vector<FilteredRule> FilterRulesByUserRegion(const std::vector<CMP_Rule>& rules,
                                                  const std::string& code,
                                                  bool addWhenMissingRegion) {
  // `exact` becomes hasToBeEqual. Matches keep the order of the rules.
  const auto matching = [&](bool exact) {
    std::vector<FilteredRule> matches;
    for (const CMP_Rule& rule : rules) {
      if (rule.HandledByGoogleCMP()) continue;
      if (auto match = FilterOneRule(rule, code, addWhenMissingRegion, exact))
        matches.push_back(*match);
    }
    return matches;
  };
  // Take a player in one part of a country, with rule A for the whole country and rule B for that
  // part. The loose pass finds both; B's code has a region, so the exact pass runs and keeps B
  // alone. Without B, the loose result with A stands.
  const std::vector<FilteredRule> loose = matching(false);
  const bool anyExact =
      std::ranges::any_of(loose, CMPUtils::DoesCodeHasRegion, &FilteredRule::RegionApplied);
  return anyExact ? matching(true) : loose;
}

// Same matches in the same order, without the code that each matched under.
std::vector<CMP_Rule> FilterRulesByUserRegion_NoRegion(const std::vector<CMP_Rule>& rules,
                                                       const std::string& code,
                                                       bool addWhenMissingRegion) {
  std::vector<CMP_Rule> matches;
  for (const FilteredRule& match : FilterRulesByUserRegion(rules, code, addWhenMissingRegion))
    matches.push_back(match.Rule);
  return matches;
}

}  // namespace quillet::OstrelCMP
