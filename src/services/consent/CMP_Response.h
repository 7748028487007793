#pragma once

#include <string>

#include "platform/engine/Record.h"

namespace quillet {

struct CMP_Rule;

// The player's answer to one consent rule.
struct CMP_Response {
  static constexpr int kConsent = 1;
  static constexpr int kRefusal = 2;

  std::string alias;          // the rule's
  int response = 0;           // the button, 1 being consent; 0 when not asked
  std::string regionApplied;  // the code under which the rule matched
  std::string userRegion;
  bool isPermanent = false;  // a temporary answer goes once the full region is known
  bool isNew = false;        // given in this run
  QUILLET_RECORD(CMP_Response, (), alias, response, regionApplied, userRegion, isPermanent);

  // A new answer. It is temporary while the rule names a part of the player's country, and the
  // player's own part is unknown.
  static CMP_Response CreateResponse(const CMP_Rule& rule, int answer, std::string regionApplied,
                                     std::string userRegion, bool forcePermanent);
  std::string ID() const { return alias + "|" + regionApplied; }
  std::string ToString() const;
};

}  // namespace quillet
