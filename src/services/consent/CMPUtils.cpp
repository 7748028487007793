/*
 * Splits region codes at the hyphen and tells whether one region lies within another.
 * CompareRegion does the main work; the containment test reduces its result to yes or no, and
 * isEURegion applies that test to each member in turn. Comparisons are case-sensitive.
 */
#include "services/consent/CMPUtils.h"

#include <fmt/core.h>

#include "platform/engine/Resources.h"
#include "platform/engine/Strings.h"
#include "services/consent/ConsentRegions.h"

namespace quillet::OstrelCMP::CMPUtils {
namespace {

// Adds whose code was malformed to the error, the user's or the rule's.
bool HasRegion(const std::string& code, const char* whose) {
  try {
    return DoesCodeHasRegion(code);
  } catch (const RegionFormatError& error) {
    throw RegionFormatError(
        fmt::format("{} threw error when detecting Region: {}", whose, error.what()));
  }
}

}  // namespace

bool DoesCodeHasRegion(const std::string& code) {
  if (code.starts_with('-')) {
    throw RegionFormatError(fmt::format(
        "region code \"{}\" is invalid: two or more agurments, and the first is empty", code));
  }
  // A trailing hyphen adds no region, so "US-" counts as a country.
  return !GetRegionFromCode(code).empty();
}

// Without a hyphen, find returns npos and substr keeps the whole code.
std::string GetCountryFromCode(const std::string& code) { return code.substr(0, code.find('-')); }

std::string GetRegionFromCode(const std::string& code) {
  const std::vector<std::string> pieces = Strings::Split(code, "-");
  return pieces.size() > 1 ? pieces[1] : "";
}

RegionComparison CompareRegion(const std::string& region, const std::string& container) {
  using enum RegionComparison;
  if (!IsCodeOK(region) || !IsCodeOK(container)) return NotEqual;
  const bool regionIsPart = HasRegion(region, "Region Code from User");
  const bool containerIsPart = HasRegion(container, "Region Code from Rule");
  // At the same depth only identical codes match: "US-CA" and "US-NY" are not equal.
  if (regionIsPart == containerIsPart) return region == container ? Equal : NotEqual;
  if (regionIsPart) return region.starts_with(container) ? CountryIsEqual : NotEqual;
  // The user's part is unknown here, so "US" against "US-CA" gets its own result, which does not
  // count as contained.
  return container.starts_with(region) ? CountryIsEqual_MissingRegion : NotEqual;
}

bool IsRegionContainedInAnotherRegion(const std::string& region, const std::string& container) {
  const RegionComparison comparison = CompareRegion(region, container);
  return comparison == RegionComparison::Equal || comparison == RegionComparison::CountryIsEqual;
}

std::optional<std::string> isEURegion(const std::string& code) {
  static const ConsentRegions kBuiltIn;
  // The shipped list replaces the built-in one entirely; the two are not merged.
  const auto shipped = Resources::Load<ConsentRegions>(ConsentRegions::kResourceName);
  for (const std::string& member : (shipped ? *shipped : kBuiltIn).EU_COUNTRIES) {
    if (IsRegionContainedInAnotherRegion(code, member)) return member;
  }
  return std::nullopt;
}

}  // namespace quillet::OstrelCMP::CMPUtils
