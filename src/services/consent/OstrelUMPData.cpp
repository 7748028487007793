/*
 * Answers whether ads may be shown by looking up single flags in the consent strings. The ad
 * questions all go through CanShowAds, which joins a strict check of consent with a looser one
 * that also takes a legitimate interest. Both read their flags through hasAttribute, so
 * consentOverride acts on them all, while ToString prints the stored strings whatever the override
 * says.
 */
#include "services/consent/OstrelUMPData.h"

#include <fmt/core.h>

namespace quillet {
namespace {

constexpr int kAdVendor = 755;

}  // namespace

bool OstrelUMPData::CanShowPersonalizedAds_Google() const {
  return CanShowAds(kAdVendor, {1, 3, 4}, {2, 7, 9, 10});
}

bool OstrelUMPData::CanShowNonPersonalizedAds_Google() const {
  return CanShowAds(kAdVendor, {1}, {2, 7, 9, 10});
}

bool OstrelUMPData::CanShowAds(int vendor, const Purposes& consentPurposes,
                               const Purposes& interestPurposes) const {
  return hasConsentFor(vendor, consentPurposes) && hasConsentOrLIFor(vendor, interestPurposes);
}

bool OstrelUMPData::hasAttribute(const std::string& flags, int position) const {
  // Zero or less means no override. Otherwise no string is read: 1 grants and 2 refuses.
  if (consentOverride > 0) return consentOverride == 1;
  // Positions count from 1, so purpose 3 is the character at index 2. A position past the end
  // counts as refused, and so does any position in an empty string.
  return position >= 1 && position <= std::ssize(flags) && flags[position - 1] == '1';
}

bool OstrelUMPData::hasConsentFor(int vendor, const Purposes& purposes) const {
  const auto granted = [this](int purpose) {
    return hasAttribute(IABTCF_PurposeConsents, purpose);
  };
  // An empty list of purposes asks for the vendor alone; in hasConsentOrLIFor an empty list is
  // refused.
  return hasAttribute(IABTCF_VendorConsents, vendor) && std::ranges::all_of(purposes, granted);
}

bool OstrelUMPData::hasConsentOrLIFor(int vendor, const Purposes& purposes) const {
  return std::ranges::any_of(purposes, [this, vendor](int purpose) {
    return hasConsentFor(vendor, {purpose}) ||
           (hasAttribute(IABTCF_PurposeLegitimateInterests, purpose) &&
            hasAttribute(IABTCF_VendorLegitimateInterests, vendor));
  });
}

std::string OstrelUMPData::ToString() const {
  std::string text = "UMP Debug:\n";
  const auto addLine = [&text](const char* label, const std::string& flags) {
    if (!flags.empty()) text += fmt::format("{}{}\n", label, flags);
  };
  // substr throws when it starts past the end, so a shorter string gets no such line.
  if (IABTCF_VendorConsents.size() >= kAdVendor)
    addLine("GoogleVendor: ", IABTCF_VendorConsents.substr(kAdVendor - 1, 1));
  addLine("Purposes: ", IABTCF_PurposeConsents);
  addLine("VendorLI: ", IABTCF_VendorLegitimateInterests);
  addLine("PurposesLI: ", IABTCF_PurposeLegitimateInterests);
  addLine("VendorConsent: ", IABTCF_VendorConsents);
  return text;
}

}  // namespace quillet
