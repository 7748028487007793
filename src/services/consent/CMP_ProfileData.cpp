/*
 * Keeps the consent answers as a list, looked up by rule alias, with an index for the current one.
 * Adding overwrites an earlier answer in place, and deleting moves or clears the index, so that it
 * goes on meaning the same answer; both ask for the profile to be saved. The rule filters and the
 * region search just read the list.
 */
#include "services/consent/CMP_ProfileData.h"

#include "game/GameFlow/GameFlow.h"
#include "services/consent/CMPUtils.h"

namespace quillet::OstrelCMP::Data {
namespace {

bool Covers(const CMP_Rule& rule, const std::string& code) {
  const auto contains = [&code](const std::string& container) {
    return CMPUtils::IsRegionContainedInAnotherRegion(code, container);
  };
  return std::ranges::any_of(rule.regionCodes, contains) || rule.CoversAsEUMember(code);
}

}  // namespace

int CMP_ProfileData::IndexOf(std::string_view alias) const {
  const auto found = std::ranges::find(responses, alias, &CMP_Response::alias);
  return found == responses.end() ? -1 : static_cast<int>(found - responses.begin());
}

void CMP_ProfileData::AddResponseToList(const CMP_Response& response, bool isCurrent) {
  // With two answers and a stored index of 2, the append below would make the new third one
  // current unasked.
  if (!IsCurrentResponseSet()) ClearCurrentResponse();  // or a stray index could come to fit
  if (!IsReponseInList(response.alias)) responses.push_back(response);
  const int index = IndexOf(response.alias);
  responses[index] = response;
  if (isCurrent) currentResponseIndex = index;
  GameFlow::SaveThisFrame();
}

bool CMP_ProfileData::SetResponseAsCurrent(const CMP_Response& response) {
  // Asked before the add, because afterwards the alias is in the list in either case.
  const bool appended = !IsReponseInList(response.alias);
  AddResponseToList(response, /*isCurrent=*/true);
  return appended;
}

CMP_Response CMP_ProfileData::GetCurrentResponse() const {
  return IsCurrentResponseSet() ? responses[currentResponseIndex] : CMP_Response();
}

CMP_Response CMP_ProfileData::GetResponseFromList(std::string_view alias) const {
  return IsReponseInList(alias) ? responses[IndexOf(alias)] : CMP_Response();
}

template <class Condition>
void CMP_ProfileData::DeleteIf(Condition condition) {
  // Goes backwards, so an erase moves just the items already looked at.
  for (int index = static_cast<int>(responses.size()) - 1; index >= 0; --index) {
    if (!condition(responses[index])) continue;
    responses.erase(responses.begin() + index);
    if (index == currentResponseIndex) ClearCurrentResponse();
    // With index 3 current, erasing index 1 moves the current answer to 2. After a clear the index
    // is -1, below any position, so this line leaves it alone.
    if (index < currentResponseIndex) --currentResponseIndex;
    GameFlow::SaveThisFrame();
  }
}

void CMP_ProfileData::DeleteResponseFromList(std::string_view alias) {
  DeleteIf([alias](const CMP_Response& response) { return response.alias == alias; });
}

void CMP_ProfileData::PurgeTemporalResponses() {
  DeleteIf([](const CMP_Response& response) { return !response.isPermanent; });
}

std::vector<CMP_Rule> CMP_ProfileData::CheckIfRulesNotPresent(std::vector<CMP_Rule> rules) const {
  // A rule without an alias or popup data drops out of this filter and of the next one, so it
  // counts neither as unanswered nor as answered.
  std::erase_if(
      rules, [this](const CMP_Rule& rule) { return !rule.IsOk() || IsReponseInList(rule.alias); });
  return rules;
}

std::vector<CMP_Rule> CMP_ProfileData::FillAndFilterRulesWithResponses(
    std::vector<CMP_Rule> rules) const {
  std::erase_if(
      rules, [this](const CMP_Rule& rule) { return !rule.IsOk() || !IsReponseInList(rule.alias); });
  for (CMP_Rule& rule : rules) rule.Response = GetResponseFromList(rule.alias);
  return rules;
}

std::optional<CMP_Response> CMP_ProfileData::LookForResponseWithRegionApplied(
    const std::string& code, const std::vector<CMP_Rule>& rules, bool isResident) const {
  for (const CMP_Response& response : responses) {
    // Searching from the back makes the last rule count when an alias occurs twice. The answers
    // are tried in stored order, not by rule priority.
    const auto rule = std::find_if(rules.rbegin(), rules.rend(), [&](const CMP_Rule& each) {
      return each.alias == response.alias && each.isForResidents == isResident &&
             !each.HandledByGoogleCMP();
    });
    if (rule != rules.rend() && Covers(*rule, code)) return response;
  }
  return std::nullopt;
}

}  // namespace quillet::OstrelCMP::Data
