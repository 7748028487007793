/*
 * Builds the names of configured events, and tells which counts are sent and which group a figure
 * falls in. NameFor goes through the parts of FormatOrder and joins them with underscores. For
 * legacy events WidenFor first settles the number of digits, and AppendLegacyAmount then writes
 * the amount.
 */
#include "services/Analytics/AnalyticsSettings.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/engine/Strings.h"

namespace quillet {

std::string SingleAnalyticConfig::NameFor(const AnalyticsDetails& details,
                                          const std::string& language) {
  if (LegacyAnalytic && details.amount) WidenFor(*details.amount);
  const bool extraFollowsAmount = LegacyAnalytic && details.swap && !details.group;
  std::string name;
  for (bool first = true; const std::string& part : Strings::Split(EnumName(FormatOrder), "_")) {
    // Skipped before the separator is added, so the next part still counts as the first.
    if (part == "L" && language.empty()) continue;
    if (!std::exchange(first, false)) name += '_';
    if (part == "L") {
      name += language;
    } else if (part == "N") {
      name += Text;
      if (!details.extraText.empty() && !extraFollowsAmount) name += '_' + details.extraText;
    } else if (LegacyAnalytic) {
      AppendLegacyAmount(name, details);
    } else if (details.group) {
      name += *details.group;
    } else if (!name.empty()) {
      name.pop_back();
    }
  }
  return name;
}

void SingleAnalyticConfig::WidenFor(int amount) {
  // The width is kept in the config: after 250 has raised it to 3, a later 7 is written 007.
  if (amount > 0) AmountOfDigits = std::max<int>(AmountOfDigits, std::ceil(std::log10(amount)));
}

// Reports rely on these names to the letter, odd as some of them come out.
void SingleAnalyticConfig::AppendLegacyAmount(std::string& name,
                                              const AnalyticsDetails& details) const {
  const bool numbered = details.amount && AmountOfDigits > 0;
  const std::string number = numbered ? fmt::format("{:0{}}", *details.amount, AmountOfDigits) : "";
  if (details.counted) name += 'x';
  if (details.group) {
    // With 3 digits, amount 15 and group Rich, swap gives 015_Rich.
    name += details.swap ? number + '_' + *details.group : *details.group + '_' + number;
  } else {
    name += number;
    if (numbered && !details.extraText.empty()) name += '_';
  }
  if (!numbered && !name.empty()) name.pop_back();
  if (!details.group && details.swap) name += details.extraText;
}

bool SingleAnalyticConfig_x::SendsAt(int count) const {
  if (MaxSize > 0 && count > MaxSize) return false;
  // With GroupSize 5 and MaxSize 20, count 20 is sent and 25 is not. A size of 0 is handled apart,
  // as it cannot be a divisor.
  return GroupSize == 0 ? count == 0 : int64_t{count} % GroupSize == 0;
}

std::string SingleAnaltticConfig_SpecialGrouping::GroupOf(int figure) const {
  std::string group;
  int highest = INT32_MIN;
  for (const auto& [label, threshold] : SpecialGroupingDic) {
    // With Low at 0 and High at 500, 499 gives Low and 500 gives High, in whatever order the
    // labels come.
    if (threshold > figure || threshold < highest) continue;
    group = label;
    highest = threshold;
  }
  return group;
}

}  // namespace quillet
