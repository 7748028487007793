#pragma once

#include <memory>
#include <vector>

#include "services/consent/CMP_Action.h"

namespace quillet::OstrelCMP::Actions {

// Makes consent actions from their data. Unknown kinds and repetitions are left out.
class CMP_ActionManager {
 public:
  using List = std::vector<std::unique_ptr<CMP_Action>>;

  static std::unique_ptr<CMP_Action> GetActionObject(const CMP_ActionData& data,
                                                     const CMP_Response& response);
  static List GetActionObjects(const std::vector<CMP_ActionData>& list,
                               const CMP_Response& response);
  // The actions of each rule's own Response. Answers the aliases of the rules that have a list.
  static std::vector<std::string> GetActionObjects(const std::vector<CMP_Rule>& rules,
                                                   List& actions);

 private:
  static void Append(const std::vector<CMP_ActionData>& list, const CMP_Response& response,
                     List& actions);
};

}  // namespace quillet::OstrelCMP::Actions
