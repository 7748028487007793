#pragma once

#include <optional>
#include <string>

#include "services/consent/CMP_Rule.h"

namespace quillet::OstrelCMP::Actions {

// Turns a consent answer into a setting elsewhere.
class CMP_Action {
 public:
  CMP_Action(CMP_ActionData data, CMP_Response response)
      : ActionData(std::move(data)), Response(std::move(response)) {}
  virtual ~CMP_Action() = default;

  const CMP_ActionData ActionData;
  const CMP_Response Response;

  // A new answer always acts; one of an earlier run only if the action is repeatable.
  void DoAction() {
    const bool repeats = ActionData.repeatable < 0 ? Repeatable() : ActionData.repeatable > 0;
    if (Response.isNew || repeats) doAction();
  }
  virtual bool Equals(const CMP_Action& other) const { return ActionData == other.ActionData; }
  std::string ToString() const { return "Action with " + ActionData.ToString(); }

 protected:
  virtual void doAction() = 0;
  virtual bool Repeatable() const = 0;  // when the data does not say
};

// The base of a kind of which a list may hold only one, whatever its parameters.
class CMP_Action_Exclusive : public CMP_Action {
 public:
  using CMP_Action::CMP_Action;
  bool Equals(const CMP_Action& other) const override {
    return ActionData.actionType == other.ActionData.actionType;
  }
};

}  // namespace quillet::OstrelCMP::Actions
