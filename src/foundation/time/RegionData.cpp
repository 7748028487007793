/*
 * Settles whether a region comes from an IP lookup or from the device's country code. The choice
 * is kept in dataType, which also tells the readers which of the two optionals they may
 * dereference, so it must change together with them.
 */
#include "foundation/time/RegionData.h"

#include <fmt/core.h>

namespace quillet {

RegionData::RegionData(IpApiResponse response)
    : dataType(RegionDataType::IPAPI), ipapiresponse(std::move(response)) {
  // A lookup without a region code falls back to the device. The response stays stored but is no
  // longer read.
  if (ipapiresponse->ISORegionCode().empty()) UseDeviceCode(OstrelAndroidUtils::CountryCode());
}

RegionData::RegionData(AndroidCountryCode code) { UseDeviceCode(std::move(code)); }

void RegionData::UseDeviceCode(AndroidCountryCode code) {
  // An empty code, "XX" or an unknown extraction method makes the region Unknown, and ISOCode then
  // answers an empty text.
  const bool known = !code.CountryCode.empty() && code.CountryCode != "XX" &&
                     code.ExtractionMethod != OstrelAndroidUtils::CountryExtractionType::unknown;
  dataType = known ? RegionDataType::DeviceCode : RegionDataType::Unknown;
  androidCountryCode = std::move(code);
}

std::string RegionData::ISOCode() const {
  if (dataType == RegionDataType::IPAPI) return ipapiresponse->ISORegionCode();
  return dataType == RegionDataType::DeviceCode ? androidCountryCode->CountryCode : "";
}

std::string RegionData::ToString() const {
  if (dataType == RegionDataType::Unknown) return "[Unknown] Region Unknown";
  if (dataType == RegionDataType::DeviceCode) {
    return fmt::format("[Telephony|{}] Region: {}", EnumName(androidCountryCode->ExtractionMethod),
                       ISOCode());
  }
  return fmt::format("[IPAPI] Region:{} status:{} query:{}", ISOCode(), ipapiresponse->status,
                     ipapiresponse->query);
}

}  // namespace quillet
