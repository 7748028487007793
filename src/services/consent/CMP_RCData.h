/*
 * Holds the consent rules and their settings as a remote config model under the key "CMP", with
 * lookup by alias.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/RemoteConfig/RemoteConfigModel.h"
#include "services/consent/CMP_Rule.h"

namespace quillet {

// The consent rules.
struct CMP_RCData : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "CMP";
  std::string_view key() const override { return RC_KEY; }

  std::string gdprAlias = "GDPR";
  std::string ccpaAlias = "CCPA";
  std::string californiaRegionCode = "US-CA";
  std::vector<CMP_ActionData> default_actionList;  // for an answer that names no rule
  std::vector<CMP_Rule> rules;                     // in order of priority
  QUILLET_RECORD(CMP_RCData, (), gdprAlias, ccpaAlias, californiaRegionCode, default_actionList,
                 rules);

  // Gives the first rule with the alias, or null. The pointer leads into rules, so SetNewRules
  // makes it invalid.
  const CMP_Rule* GetRule(std::string_view alias) const {
    const auto rule = std::ranges::find(rules, alias, &CMP_Rule::alias);
    return rule == rules.end() ? nullptr : &*rule;
  }
  // An empty alias is turned down first, since GetRule would match it to a rule without a name.
  bool ContainsRule(std::string_view alias) const { return !alias.empty() && GetRule(alias); }
  void SetNewRules(std::vector<CMP_Rule> newRules) { rules = std::move(newRules); }
};

}  // namespace quillet
