#pragma once

#include <vector>

#include "services/consent/CMP_Response.h"
#include "services/consent/CMP_Rule.h"

namespace quillet::OstrelCMP::Data {

// The player's consent answers, at most one for each rule, kept in the profile.
struct CMP_ProfileData {
  std::vector<CMP_Response> responses;
  int currentResponseIndex = -1;  // none when it lies outside the list
  QUILLET_RECORD(CMP_ProfileData, (), responses, currentResponseIndex);

  // An answer takes the place of an earlier one to the same rule.
  void AddResponseToList(const CMP_Response& response, bool isCurrent);
  bool SetResponseAsCurrent(const CMP_Response& response);  // answers whether it was appended

  bool IsCurrentResponseSet() const {
    return currentResponseIndex >= 0 && currentResponseIndex < std::ssize(responses);
  }
  void ClearCurrentResponse() { currentResponseIndex = -1; }
  bool IsReponseInList(std::string_view alias) const { return IndexOf(alias) >= 0; }
  // These two answer an empty response when there is none.
  CMP_Response GetCurrentResponse() const;
  CMP_Response GetResponseFromList(std::string_view alias) const;

  void DeleteResponseFromList(std::string_view alias);
  void PurgeTemporalResponses();

  // Of the sound rules, those without an answer, and those with one.
  std::vector<CMP_Rule> CheckIfRulesNotPresent(std::vector<CMP_Rule> rules) const;
  std::vector<CMP_Rule> FillAndFilterRulesWithResponses(std::vector<CMP_Rule> rules) const;
  // The first answer to a classic rule of that residency that covers the region.
  std::optional<CMP_Response> LookForResponseWithRegionApplied(const std::string& code,
                                                               const std::vector<CMP_Rule>& rules,
                                                               bool isResident) const;

 private:
  int IndexOf(std::string_view alias) const;
  template <class Condition>
  void DeleteIf(Condition condition);
};

}  // namespace quillet::OstrelCMP::Data
