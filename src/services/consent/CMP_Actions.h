#pragma once

#include <vector>

#include "platform/engine/PerRun.h"
#include "services/consent/CMP_Action.h"

// The kinds of consent action. TYPE is how a rule names each.
namespace quillet::OstrelCMP::Actions {

// Does nothing, but rules may name it.
class CMP_Action_MediationConsent : public CMP_Action {
 public:
  static constexpr char TYPE[] = "mediationConsent";
  using CMP_Action::CMP_Action;

 protected:
  void doAction() override {}
  bool Repeatable() const override { return true; }
};

// Only reads the ad types of its third parameter.
class CMP_Action_AddExtras : public CMP_Action_MediationConsent {
 public:
  static constexpr char TYPE[] = "addExtra";
  static constexpr char defaultValidAdTypes[] = "1,2,3,4,5";
  CMP_Action_AddExtras(CMP_ActionData data, CMP_Response response);

  std::vector<int> validAdTypes;
};

// Sends the analytics event that its first parameter names.
class CMP_Action_TrowAnalytic : public CMP_Action {
 public:
  static constexpr char TYPE[] = "analytic";
  using CMP_Action::CMP_Action;

 protected:
  void doAction() override;
  bool Repeatable() const override { return false; }
};

// Blocks the ads for the rest of the run.
class CMP_Action_NoAds : public CMP_Action {
 public:
  static constexpr char TYPE[] = "noads";
  static inline PerRun<bool> NoAds;
  using CMP_Action::CMP_Action;

 protected:
  void doAction() override { NoAds = true; }
  bool Repeatable() const override { return false; }
};

// Tells ad mediation whether the player consents.
class CMP_Action_MaxGDPRConsent : public CMP_Action {
 public:
  static constexpr char TYPE[] = "MaxGDPRConsent";
  using CMP_Action::CMP_Action;

 protected:
  void doAction() override;
  bool Repeatable() const override { return true; }
};

// How the social network's ads must limit their use of data in one region.
struct MetaLDUOptions {
  std::string Region;
  std::string ParameterString;
  int Country = 0;
  int State = 0;

  // Reads "META_LDU:US-CA{LDU,1,1000}|US-CO{LDU,1,1001}", and skips what is malformed.
  static std::vector<MetaLDUOptions> FromString(std::string text);
};

// Tells ad mediation whether the player's data may be sold.
class CMP_Action_MaxCCPAConsent : public CMP_Action {
 public:
  static constexpr char TYPE[] = "MaxCCPAConsent";
  static inline PerRun<bool> IsCCPAActive;
  static inline PerRun<bool> IsCCPAConsent;
  using CMP_Action::CMP_Action;

  // Passes a refusal on to the social network's ads. For just before ad mediation starts.
  static void CheckMetaLDU();

 protected:
  void doAction() override;
  bool Repeatable() const override { return true; }

 private:
  static inline PerRun<std::vector<MetaLDUOptions>> LDUOptions;
};

}  // namespace quillet::OstrelCMP::Actions
