#pragma once

#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

// The consent platform's answer, in the strings of the Transparency and Consent Framework: the n-th
// character is "1" when purpose or vendor n is allowed.
struct OstrelUMPData {
  using Purposes = std::vector<int>;

  int consentOverride = -1;  // 1 grants everything, and a greater number nothing
  std::string IABTCF_PurposeConsents;
  std::string IABTCF_VendorConsents;
  std::string IABTCF_VendorLegitimateInterests;
  std::string IABTCF_PurposeLegitimateInterests;
  QUILLET_RECORD(OstrelUMPData, (), consentOverride, IABTCF_PurposeConsents, IABTCF_VendorConsents,
                 IABTCF_VendorLegitimateInterests, IABTCF_PurposeLegitimateInterests);

  bool CanShowPersonalizedAds_Google() const;
  bool CanShowNonPersonalizedAds_Google() const;
  bool HasTrackingConsent() const { return hasAttribute(IABTCF_PurposeConsents, 1); }
  // All of the first purposes need consent, and one of the others consent or a legitimate interest.
  bool CanShowAds(int vendor, const Purposes& consentPurposes,
                  const Purposes& interestPurposes) const;
  std::string ToString() const;

 private:
  bool hasAttribute(const std::string& flags, int position) const;
  bool hasConsentFor(int vendor, const Purposes& purposes) const;
  bool hasConsentOrLIFor(int vendor, const Purposes& purposes) const;
};

}  // namespace quillet
