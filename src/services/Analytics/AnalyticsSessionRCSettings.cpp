/*
 * Turns a remote setting such as "5,10,15" into numbers, whichever of four separators it uses.
 */
#include "services/Analytics/AnalyticsSessionRCSettings.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

std::string_view SeparatorOf(const std::string& list) {
  // The order decides when several occur: "5;10,15" is split at the comma.
  for (std::string_view separator : {",", ";", "|", "."}) {
    if (Strings::Contains(list, separator)) return separator;
  }
  return ",";
}

}  // namespace

std::vector<int> AnalyticsSessionRCSettings::parseArray(const std::string& s) {
  const std::vector<std::string> pieces = Strings::Split(s, SeparatorOf(s));
  std::vector<int> numbers(pieces.size());
  for (size_t spot = 0; spot < pieces.size(); ++spot) {
    const std::optional<int> number = Strings::ParseInt(pieces[spot]);
    numbers[spot] = number.value_or(0);
    // "5,x,15" gives 5, 0, 0, and "5,-2,15" gives 5, -2, 0: the list keeps its full length.
    if (number && *number >= 0) continue;
    Trace::LogErrorFormat(
        "Error while parsing sessionTime in ANALYTICS_SESSION: value at spot {} might be "
        "non-Integer",
        spot);
    break;
  }
  return numbers;
}

}  // namespace quillet
