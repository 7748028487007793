/*
 * Builds action objects from the data in consent rules, each with the response it will act on.
 * GetActionObject picks the class by type, Append drops unknown types and duplicates, and the two
 * GetActionObjects serve a single list or a set of rules. Nothing is carried out here; the caller
 * owns the actions and runs them.
 */
#include "services/consent/CMP_ActionManager.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/Log.h"
#include "services/consent/CMP_Actions.h"

namespace quillet::OstrelCMP::Actions {
namespace {

// Tries each kind's TYPE in turn; if none equals the data's type, the pointer stays null.
template <class... Kinds>
std::unique_ptr<CMP_Action> MakeOneOf(const CMP_ActionData& data, const CMP_Response& response) {
  std::unique_ptr<CMP_Action> action;
  ((data.actionType == Kinds::TYPE ? action.reset(new Kinds(data, response)) : void()), ...);
  return action;
}

}  // namespace

std::unique_ptr<CMP_Action> CMP_ActionManager::GetActionObject(const CMP_ActionData& data,
                                                               const CMP_Response& response) {
  auto action =
      MakeOneOf<CMP_Action_AddExtras, CMP_Action_MediationConsent, CMP_Action_TrowAnalytic,
                CMP_Action_NoAds, CMP_Action_MaxGDPRConsent, CMP_Action_MaxCCPAConsent>(data,
                                                                                        response);
  if (!action) {
    Trace::LogError_NoReport(fmt::format("CMP Actions: Type {} is not valid on the rule {}",
                                         data.actionType, response.alias));
  }
  return action;
}

void CMP_ActionManager::Append(const std::vector<CMP_ActionData>& list,
                               const CMP_Response& response, List& actions) {
  for (const CMP_ActionData& data : list) {
    std::unique_ptr<CMP_Action> action = GetActionObject(data, response);
    if (!action) continue;
    // The earlier action stays. Equals looks at the data and not at the response, so when two
    // rules hold the same action, it keeps the first rule's answer.
    if (std::ranges::any_of(actions,
                            [&action](const auto& known) { return known->Equals(*action); })) {
      Log::Info("Action already contained");
    } else {
      actions.push_back(std::move(action));
    }
  }
}

CMP_ActionManager::List CMP_ActionManager::GetActionObjects(const std::vector<CMP_ActionData>& list,
                                                            const CMP_Response& response) {
  List actions;
  Append(list, response, actions);
  return actions;
}

std::vector<std::string> CMP_ActionManager::GetActionObjects(const std::vector<CMP_Rule>& rules,
                                                             List& actions) {
  // The output list is emptied first, then shared by all the rules, so duplicates are found across
  // them and the order of the rules decides which one stays.
  actions.clear();
  std::vector<std::string> aliases;
  for (const CMP_Rule& rule : rules) {
    if (!rule.GetActionData()) continue;
    // A rule with action data is named even if Append adds nothing from it.
    aliases.push_back(rule.alias);
    Append(*rule.GetActionData(), rule.Response, actions);
  }
  return aliases;
}

}  // namespace quillet::OstrelCMP::Actions
