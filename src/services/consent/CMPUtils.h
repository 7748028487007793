#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace quillet::OstrelCMP {

inline constexpr char kEU[] = "EU";  // in a rule, stands for every member

enum class RegionComparison {
  NotEqual,
  Equal,
  CountryIsEqual,                // "US-CA" in "US"
  CountryIsEqual_MissingRegion,  // "US" in "US-CA"
};

struct RegionFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Region codes: a country, such as "US", or a part of one, such as "US-CA". The empty code is
// unknown. A code that starts with its hyphen is a RegionFormatError wherever it is compared.
namespace CMPUtils {

inline bool IsCodeOK(const std::string& code) { return !code.empty(); }
bool DoesCodeHasRegion(const std::string& code);
std::string GetCountryFromCode(const std::string& code);
std::string GetRegionFromCode(const std::string& code);

RegionComparison CompareRegion(const std::string& region, const std::string& container);
bool IsRegionContainedInAnotherRegion(const std::string& region, const std::string& container);
// The member of "EU" in which the code lies.
std::optional<std::string> isEURegion(const std::string& code);

}  // namespace CMPUtils
}  // namespace quillet::OstrelCMP
