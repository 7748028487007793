#pragma once

#include <optional>
#include <string>

#include "foundation/device/OstrelAndroidUtils.h"
#include "platform/engine/Record.h"

namespace quillet {

// The geolocation service's answer.
struct IpApiResponse {
  std::string query;  // the caller's address
  std::string status;
  std::string country;
  std::string countryCode;
  std::string region;
  std::string regionName;
  int offset = 0;
  bool mobile = false;
  bool proxy = false;
  bool hosting = false;

  std::string ISORegionCode() const {
    return region.empty() ? countryCode : countryCode + "-" + region;
  }

  QUILLET_RECORD(IpApiResponse, (), query, status, country, countryCode, region, regionName, offset,
                 mobile, proxy, hosting);
};

// The player's country: from the geolocation answer if that names one, else from the device.
class RegionData {
 public:
  enum class RegionDataType { Unknown, IPAPI, DeviceCode };
  using AndroidCountryCode = OstrelAndroidUtils::AndroidCountryCode;

  RegionData() = default;
  explicit RegionData(IpApiResponse response);
  explicit RegionData(AndroidCountryCode code);

  RegionDataType DataType() const { return dataType; }
  const std::optional<IpApiResponse>& GetIpApiResponse() const { return ipapiresponse; }
  const std::optional<AndroidCountryCode>& GetAndroidCountryCode() const {
    return androidCountryCode;
  }
  std::string ISOCode() const;  // such as "ES" or "US-CA"; empty when unknown
  std::string ToString() const;

 private:
  void UseDeviceCode(AndroidCountryCode code);

  RegionDataType dataType = RegionDataType::Unknown;
  std::optional<IpApiResponse> ipapiresponse;
  std::optional<AndroidCountryCode> androidCountryCode;
};

}  // namespace quillet
