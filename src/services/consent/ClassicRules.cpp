/*
 * Decides whether the player must be asked for consent now, and about which rule, leaving out
 * rules that the consent platform handles. ManageRules first brings the stored answers up to date
 * with the region known by now, then settles the rules for residents, and turns to those for
 * visitors when the empty-rule marker is current. Both passes use Settle, which follows the
 * verdicts of CheckRule from answer to answer. The steps share answers_ and change it as they go,
 * so their order matters.
 */
#include "services/consent/ClassicRules.h"

#include <set>

#include "services/consent/CMPUtils.h"

namespace quillet::OstrelCMP {
namespace {

std::optional<FilteredRule> FirstMatch(const std::vector<CMP_Rule>& rules,
                                       const std::string& code) {
  const std::vector<FilteredRule> matches = FilterRulesByUserRegion(rules, code);
  if (matches.empty()) return std::nullopt;
  return matches.front();
}

// The most exact region that an answer names.
const std::string& LookUpCode(const CMP_Response& response) {
  // User region "US" with applied region "US-CA" gives "US-CA", while user region "US-CO" wins
  // over any applied one.
  const bool byUser =
      CMPUtils::DoesCodeHasRegion(response.userRegion) || response.regionApplied.empty();
  return byUser ? response.userRegion : response.regionApplied;
}

}  // namespace

ClassicRules::Decision ClassicRules::ManageRules() {
  FixGDPR_EUResponse();
  FixIncompleteResponses();
  // Once the temporary answers are gone, their rules count as unanswered and can be asked again,
  // now with the full region.
  if (CMPUtils::DoesCodeHasRegion(region_)) answers_.PurgeTemporalResponses();

  const std::optional<FilteredRule> ask = Residents_CheckCurrentRule();
  // Has to follow the check: a marked rule is in the list, so the search for an unanswered rule
  // would pass it over. The rule to ask about stays unmarked.
  Residents_MarkAsNA(ask);
  if (ask || answers_.GetCurrentResponse().alias != CMP_EMPTY_RULE) return {.ask = ask};
  return NonResidents_CheckNonResidentResponse();
}

std::vector<CMP_Rule> ClassicRules::Candidates(bool residents) const {
  std::vector<CMP_Rule> rules = settings_.rules;
  std::erase_if(rules, [residents](const CMP_Rule& rule) {
    return rule.HandledByGoogleCMP() || rule.isForResidents != residents;
  });
  return rules;
}

// It names only the country, while the player's part of that country is known by now.
bool ClassicRules::IsIncomplete(const CMP_Response& response) const {
  return CMPUtils::CompareRegion(region_, response.userRegion) == RegionComparison::CountryIsEqual;
}

// An answer given while the region was unknown says only "EU".
void ClassicRules::FixGDPR_EUResponse() {
  const CMP_Rule* rule = settings_.GetRule(settings_.gdprAlias);
  if (!rule || rule->HandledByGoogleCMP() || !answers_.IsReponseInList(rule->alias)) return;
  const std::optional<FilteredRule> match = FilterOneRule(*rule, region_);
  if (!match) return;

  CMP_Response response = answers_.GetResponseFromList(rule->alias);
  // With region "FR", a stored "EU" becomes "FR" as the user region, and the code that the rule
  // matches under as the applied region. More exact values stay.
  if (response.userRegion == kEU) response.userRegion = region_;
  if (response.regionApplied == kEU) response.regionApplied = match->RegionApplied;
  answers_.AddResponseToList(response, /*isCurrent=*/false);
}

void ClassicRules::FixIncompleteResponses() {
  for (CMP_Response& response : answers_.responses) {
    // isPermanent stays as it was, so a temporary answer still falls to the purge that follows.
    if (IsIncomplete(response)) response.userRegion = region_;
  }
}

RuleCheck ClassicRules::CheckRule(const CMP_Response& response, bool residents) const {
  using enum RuleCheckResult;
  if (response.alias.empty()) return {RuleNotset};
  const std::vector<CMP_Rule> rules = Candidates(residents);
  const auto own = std::ranges::find(rules, response.alias, &CMP_Rule::alias);
  // The empty-rule marker is stored with response 0, which the first test below would reject.
  if (response.alias != CMP_EMPTY_RULE) {
    if (response.response <= 0) return {ResponseDoesNotApply};
    if (own == rules.end()) return {RuleNoLongerPresent};
  }

  // A stored "US" with the player in "US-CA" is checked under both codes, so a rule for the part
  // alone can win too. Finding no match under a code is no objection.
  for (const std::string& code :
       {response.userRegion, IsIncomplete(response) ? region_ : response.userRegion}) {
    const std::optional<FilteredRule> best = FirstMatch(rules, code);
    if (best && best->Rule.alias != response.alias) return {BetterRuleFound, best};
  }
  if (own != rules.end() && !StillLists(*own, response.regionApplied)) {
    return {RegionNoLongerPresentInRule, FilteredRule{*own, response.regionApplied}};
  }
  return {IsIncomplete(response) ? ResponseRegionIsIncomplete : OK};
}

bool ClassicRules::StillLists(const CMP_Rule& rule, const std::string& regionApplied) const {
  return rule.regionCodes.empty() || rule.IsRegionCodePresent(regionApplied) ||
         rule.CoversAsEUMember(regionApplied) ||
         (rule.alias == settings_.gdprAlias && regionApplied == kEU);
}

// One answer may lead to another, and changed rules can make that go in a circle. An answer that
// comes up a second time therefore holds.
ClassicRules::Finding ClassicRules::Settle(CMP_Response response, bool residents) {
  using enum RuleCheckResult;
  // If A leads to B and B back to A, the third insert fails and the loop ends with A as valid.
  for (std::set<std::string> judged; judged.insert(response.alias).second;) {
    const RuleCheck check = CheckRule(response, residents);
    switch (check.Result) {
      case ResponseRegionIsIncomplete:
        response.userRegion = region_;
        answers_.AddResponseToList(response, /*isCurrent=*/false);
        [[fallthrough]];
      case OK:
        return {.valid = response};
      case ResponseDoesNotApply:
        answers_.DeleteResponseFromList(response.alias);
        [[fallthrough]];
      case RuleNotset:
        return {.region = region_};
      case BetterRuleFound:
        if (!answers_.IsReponseInList(check.Rule->Rule.alias)) return {.better = check.Rule};
        // If the stored answer is just a not-asked mark, the next round deletes it and returns,
        // and the residents' search can then find the rule.
        response = answers_.GetResponseFromList(check.Rule->Rule.alias);
        break;
      case RuleNoLongerPresent:
      case RegionNoLongerPresentInRule:
        const std::string code = LookUpCode(response);
        const std::optional<CMP_Response> other = OtherAnswerFor(code, residents);
        if (!other) return {.region = code};
        response = *other;
    }
  }
  return {.valid = response};
}

// A rule that was only marked as not asked loses its mark, so that it can be asked now.
std::optional<CMP_Response> ClassicRules::OtherAnswerFor(const std::string& code, bool residents) {
  const auto found = answers_.LookForResponseWithRegionApplied(code, settings_.rules, residents);
  if (!found || (found->response > 0 && !found->alias.empty())) return found;
  answers_.DeleteResponseFromList(found->alias);
  return std::nullopt;
}

// Answers the rule to ask about, or else leaves an answer current.
std::optional<FilteredRule> ClassicRules::Residents_CheckCurrentRule() {
  const Finding finding = Settle(answers_.GetCurrentResponse(), /*residents=*/true);
  answers_.ClearCurrentResponse();
  if (finding.valid) {
    answers_.SetResponseAsCurrent(*finding.valid);
    return std::nullopt;
  }
  if (auto ask = finding.better ? finding.better : Residents_LookForNewRule()) return ask;
  // Records that no rule was found for this region. A later check compares the region with the
  // rules again and finds one that has come to cover it.
  answers_.SetResponseAsCurrent({.alias = CMP_EMPTY_RULE,
                                 .regionApplied = finding.region,
                                 .userRegion = finding.region,
                                 .isPermanent = true,
                                 .isNew = true});
  return std::nullopt;
}

std::optional<FilteredRule> ClassicRules::Residents_LookForNewRule() const {
  return FirstMatch(answers_.CheckIfRulesNotPresent(Candidates(/*residents=*/true)), region_);
}

void ClassicRules::Residents_MarkAsNA(const std::optional<FilteredRule>& except) {
  for (const CMP_Rule& rule : answers_.CheckIfRulesNotPresent(settings_.rules)) {
    if (!rule.isForResidents || (except && except->Rule.alias == rule.alias)) continue;
    // Answer 0 marks the rule as not asked. It is not forced to be permanent, so a temporary mark
    // can go in the purge once the region is complete.
    answers_.AddResponseToList(CMP_Response::CreateResponse(rule, 0, "", region_, false),
                               /*isCurrent=*/false);
  }
}

std::optional<FilteredRule> ClassicRules::NonResidents_LookForNewRule() const {
  // Answered rules are kept in here, since the caller looks up the stored answer next.
  return FirstMatch(Candidates(/*residents=*/false), region_);
}

ClassicRules::Decision ClassicRules::NonResidents_CheckNonResidentResponse() {
  const std::optional<FilteredRule> rule = NonResidents_LookForNewRule();
  if (!rule) return {};
  // Without a stored answer Settle gets an empty response, which CheckRule judges as RuleNotset,
  // so no valid answer comes back and the rule is asked.
  const Finding finding =
      Settle(answers_.GetResponseFromList(rule->Rule.alias), /*residents=*/false);
  if (finding.valid) return {.nonResidentResponse = finding.valid};
  return {.ask = finding.better ? finding.better : rule, .nonResidentResponse = CMP_Response()};
}

}  // namespace quillet::OstrelCMP
