/*
 * Answers questions about one consent rule and its data: which popup to show, which actions follow
 * from its answer, and which regions it names.
 */
#include "services/consent/CMP_Rule.h"

#include <fmt/core.h>

#include <array>
#include <tuple>

#include "services/consent/CMPUtils.h"

namespace quillet {

bool CMP_ActionData::operator==(const CMP_ActionData& other) const {
  const auto meaning = [](const CMP_ActionData& a) {
    // A new parameter must join this tie, or actions that differ just in it would count as equal.
    return std::tie(a.actionType, a.parameter1, a.parameter2, a.parameter3, a.parameter4,
                    a.parameter5, a.parameter6, a.parameter7);
  };
  return meaning(*this) == meaning(other);
}

std::string CMP_ActionData::ToString() const {
  return fmt::format("ActionData: {}=> {}, {}, {}", actionType, parameter1, parameter2, parameter3);
}

std::optional<CMP_PopUpParameters> CMP_Rule::PopUpData() const {
  std::optional<CMP_PopUpParameters> content = popUpData;
  // Set on the copy, so the rule's own popUpData stays as configured.
  if (content) content->alias = alias;
  return content;
}

const std::vector<CMP_ActionData>* CMP_Rule::GetActionData() const {
  const std::array lists{&button1_actionList, &button2_actionList, &button3_actionList};
  const int answer = Response.response;
  // Answer 2 gives the second button's list; 0, for not asked, gives null, as does an answer that
  // belongs to another alias. The pointer leads into this rule and must not outlive it.
  if (alias.empty() || Response.alias != alias || answer < 1 || answer > std::ssize(lists))
    return nullptr;
  return lists[answer - 1];
}

bool CMP_Rule::IsRegionCodePresent(std::string_view code) const {
  return std::ranges::find(regionCodes, code) != regionCodes.end();
}

bool CMP_Rule::RuleNeedsRegionComplete() const {
  return std::ranges::any_of(regionCodes, OstrelCMP::CMPUtils::DoesCodeHasRegion);
}

bool CMP_Rule::CoversAsEUMember(const std::string& code) const {
  return IsRegionCodePresent(OstrelCMP::kEU) && OstrelCMP::CMPUtils::isEURegion(code);
}

}  // namespace quillet
