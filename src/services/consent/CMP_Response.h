#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace quillet {

// The player's answer to one consent rule.
struct CMP_Response {
  std::string alias;          // the rule's
  int response = 0;           // the button, 1 being consent; 0 when not asked
  std::string regionApplied;  // the code under which the rule matched
  std::string userRegion;
  bool isPermanent = false;  // a temporary answer goes once the full region is known
  bool isNew = false;        // given in this run
  QUILLET_RECORD(CMP_Response, (), alias, response, regionApplied, userRegion, isPermanent);
};

}  // namespace quillet
