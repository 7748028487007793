#pragma once

#include "services/consent/CMP_ProfileData.h"
#include "services/consent/CMP_RCData.h"
#include "services/consent/RuleFilter.h"

namespace quillet::OstrelCMP {

enum class RuleCheckResult {
  RuleNotset,
  OK,
  RuleNoLongerPresent,
  RegionNoLongerPresentInRule,
  BetterRuleFound,
  ResponseRegionIsIncomplete,
  ResponseDoesNotApply,
};

// The verdict on a stored answer.
struct RuleCheck {
  RuleCheckResult Result = RuleCheckResult::RuleNotset;
  std::optional<FilteredRule> Rule;  // the better one, or the one that has dropped the region
};

// Holds the player's stored answers against the rules that the game asks about itself, mends them,
// and finds out whether there is a question to ask. A resident rule follows the player from the
// place where it was first met; a visitor rule holds only while the player is in its region.
class ClassicRules {
 public:
  static constexpr char CMP_EMPTY_RULE[] = "EmptyRule";  // stored when no resident rule applies

  struct Decision {
    std::optional<FilteredRule> ask;
    // Set when a visitor rule governs this run; it then stands in for the current answer.
    std::optional<CMP_Response> nonResidentResponse;
  };

  ClassicRules(const CMP_RCData& settings, Data::CMP_ProfileData& answers, std::string region)
      : settings_(settings), answers_(answers), region_(std::move(region)) {}

  Decision ManageRules();  // may throw RegionFormatError
  RuleCheck CheckRule(const CMP_Response& response, bool residents) const;

 private:
  // Where the checks of one answer have led: to an answer that holds, a rule to ask, or neither.
  struct Finding {
    std::optional<CMP_Response> valid;
    std::optional<FilteredRule> better;
    std::string region;  // for which no answer was found
  };

  std::vector<CMP_Rule> Candidates(bool residents) const;
  bool IsIncomplete(const CMP_Response& response) const;
  bool StillLists(const CMP_Rule& rule, const std::string& regionApplied) const;
  void FixGDPR_EUResponse();
  void FixIncompleteResponses();

  Finding Settle(CMP_Response response, bool residents);
  std::optional<CMP_Response> OtherAnswerFor(const std::string& code, bool residents);
  std::optional<FilteredRule> Residents_CheckCurrentRule();
  std::optional<FilteredRule> Residents_LookForNewRule() const;
  void Residents_MarkAsNA(const std::optional<FilteredRule>& except);
  std::optional<FilteredRule> NonResidents_LookForNewRule() const;
  Decision NonResidents_CheckNonResidentResponse();

  const CMP_RCData& settings_;
  Data::CMP_ProfileData& answers_;
  std::string region_;
};

}  // namespace quillet::OstrelCMP
