#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Record.h"
#include "services/consent/CMP_Response.h"

namespace quillet {

// One thing to do when a consent answer applies.
struct CMP_ActionData {
  std::string actionType;
  int repeatable = -1;  // 0: only with a new answer; above: always; below: the type decides
  std::string parameter1, parameter2, parameter3, parameter4, parameter5, parameter6, parameter7;
  QUILLET_RECORD(CMP_ActionData, (), actionType, repeatable, parameter1, parameter2, parameter3,
                 parameter4, parameter5, parameter6, parameter7);

  bool operator==(const CMP_ActionData& other) const;  // whatever `repeatable` says
  std::string ToString() const;
};

// What the consent popup shows for one rule. The strings are translation keys.
struct CMP_PopUpParameters {
  std::string alias;
  int options = 1;  // how many buttons, up to 3
  std::string string_title;
  std::string string_txt;
  int fontSize_txt = 30;
  std::string string_button1, string_button2, string_button3;
  int style_button1 = 1, style_button2 = 2, style_button3 = 2;
  // The answer that each other way out sends; 0 or less turns that way off.
  int otherButton_closeButton = 0;
  int otherButton_androidBack = 0;
  int otherButton_backgroundClick = 0;
  QUILLET_RECORD(CMP_PopUpParameters, (), alias, options, string_title, string_txt, fontSize_txt,
                 string_button1, string_button2, string_button3, style_button1, style_button2,
                 style_button3, otherButton_closeButton, otherButton_androidBack,
                 otherButton_backgroundClick);
};

// Where consent must be asked for, how to ask, and what each answer leads to.
struct CMP_Rule {
  static constexpr int kGdprType = 1;

  std::string alias;
  bool handledByGoogleCMP = false;  // the consent platform decides
  int googleCMPType = kGdprType;
  std::vector<std::string> regionCodes;  // "EU" stands for its members
  std::optional<CMP_PopUpParameters> popUpData;
  std::vector<CMP_ActionData> button1_actionList, button2_actionList, button3_actionList;
  bool isForResidents = true;  // or else for visitors
  QUILLET_RECORD(CMP_Rule, (), alias, handledByGoogleCMP, googleCMPType, regionCodes, popUpData,
                 button1_actionList, button2_actionList, button3_actionList, isForResidents);

  bool FailedByGoogleCMP = false;  // hands a platform rule back to the game's own popup
  CMP_Response Response;           // the answer that applies in this run

  bool IsOk() const { return !alias.empty() && popUpData; }
  bool HandledByGoogleCMP() const { return handledByGoogleCMP && !FailedByGoogleCMP; }
  std::optional<CMP_PopUpParameters> PopUpData() const;      // with this rule's alias
  const std::vector<CMP_ActionData>* GetActionData() const;  // of Response, or null
  bool IsRegionCodePresent(std::string_view code) const;
  bool RuleNeedsRegionComplete() const;
  bool CoversAsEUMember(const std::string& code) const;  // it lists "EU", and that is a member
};

}  // namespace quillet
