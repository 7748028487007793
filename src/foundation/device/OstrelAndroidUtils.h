#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <string>

// The game's way into the device library, with a breadcrumb around each call.
namespace quillet::OstrelAndroidUtils {

enum class CountryExtractionType { unknown, sim, network };
BOOST_DESCRIBE_ENUM(CountryExtractionType, unknown, sim, network)

struct AndroidCountryCode {
  explicit AndroidCountryCode(const std::string& text);  // such as "sim,ES"

  std::string CountryCode;
  CountryExtractionType ExtractionMethod = CountryExtractionType::unknown;
};

bool isEuUser();
AndroidCountryCode CountryCode();
void ShowAndroidToast(const std::string& msg);
void ShowAndroidDialog(const std::string& desc, const std::string& positiveButtonName,
                       const std::string& negativeButtonName, const std::string& neutralButtonName,
                       std::function<void(int whichButton)> onClickEvent);
int GetAndroidSDKLevel();  // 1 on any failure
void LaunchAndroidRate();
bool isXiaomi();
bool isEmulator();
// These two ask once a run, and take a failure for a no.
bool IsVendingAvailable();
bool IsPlayServicesAvailable();

}  // namespace quillet::OstrelAndroidUtils
