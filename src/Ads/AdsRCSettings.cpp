/*
 * Reads the remote table that says from which level each transition shows an interstitial, and of
 * which sort. _deserializeKey turns one entry into a Levels pair; GetInterstitialCheckMin does so
 * for a single key, while AllLevels gathers the readable entries for the lowest level and the
 * preload decision. Each public reader goes through ExpectTable first, so a missing table is
 * logged and gives a neutral answer.
 */
#include "Ads/AdsRCSettings.h"

#include <algorithm>
#include <limits>

#include "foundation/trace/Trace.h"
#include "platform/engine/Strings.h"

namespace quillet {

namespace {

constexpr std::string_view kSeparators = ",;|/.";  // the first of these that a text has splits it

int ParseLevel(std::string_view text, const std::string& key, std::string_view what) {
  if (const std::optional<int> level = Strings::ParseInt(text)) return *level;
  Trace::LogErrorFormat("INTERSTITIAL_CHECKS key {} ERROR => {} is not a number", key, what);
  // The same -1 that Levels starts with, so an unreadable first value turns the transition off and
  // an unreadable second one keeps it static.
  return -1;
}

// The number 5 means videos from level 5; the text "5" means static ads from there, for good.
std::optional<AdsRCSettings::Levels> _deserializeKey(const Json& cand, const std::string& key) {
  if (cand.GetKind() == Json::Kind::kInteger) {
    int level = 0;
    FromJson(cand, level);
    return {{level, level}};
  }
  // Kinds other than integers and strings give no pair at all, which callers can tell apart from a
  // pair of -1.
  if (!cand.IsString()) return std::nullopt;

  const std::string& text = cand.AsString();
  // Searches the separators for one that occurs in the text, so their order in kSeparators
  // decides, not their place in the text. The text "4,9" gives min 4 and video 9.
  const size_t separator = kSeparators.find_first_of(text);
  if (separator == std::string_view::npos) return {{ParseLevel(text, key, "it"), -1}};
  const std::vector<std::string> parts = Strings::Split(text, kSeparators.substr(separator, 1));
  return {{ParseLevel(parts[0], key, "value before the separator"),
           ParseLevel(parts[1], key, "value after the separator")}};
}

}  // namespace

bool AdsRCSettings::ExpectTable() const {
  if (!intCheckDic) Trace::LogError("INTERSTITIAL_CHECKS is not Deserializable!");
  return intCheckDic.has_value();
}

bool AdsRCSettings::IsInterstitialCheckKey(const std::string& key) const {
  return ExpectTable() && intCheckDic->ContainsKey(key);
}

// Every failure ends in the default pair, whose min of -1 means that the transition is off.
AdsRCSettings::Levels AdsRCSettings::GetInterstitialCheckMin(const std::string& key) const {
  if (!ExpectTable()) return {};
  if (const Json* value = intCheckDic->Find(key)) {
    if (const auto levels = _deserializeKey(*value, key)) return *levels;
    Trace::LogErrorFormat("INTERSTITIAL_CHECKS error: {} is not integer, returning default", key);
  } else {
    Trace::LogWarningFormat("INTERSTITIAL_CHECKS error: {} not found, returning Default!", key);
  }
  Trace::LogErrorFormat("INTERSTITIAL_CHECKS error: DEFAULT and {} not found, returning -1!", key);
  return {};
}

std::vector<AdsRCSettings::Levels> AdsRCSettings::AllLevels() const {
  std::vector<Levels> all;
  if (!ExpectTable()) return all;
  for (const auto& [key, value] : *intCheckDic) {
    // Unreadable entries are left out, but entries that are turned off stay in, so users of the
    // list must test min themselves.
    if (const auto levels = _deserializeKey(value, key)) all.push_back(*levels);
  }
  return all;
}

int AdsRCSettings::GetMinInterstitialCheckMin() const {
  // Needed besides the check in AllLevels, whose empty list would otherwise give the largest int
  // instead of -1.
  if (!ExpectTable()) return -1;
  int lowest = std::numeric_limits<int>::max();
  for (const Levels levels : AllLevels()) {
    // Skips transitions that are off, as their -1 would win every comparison. If none is on, the
    // result stays at the largest int, a level that no player reaches.
    if (levels.min >= 0) lowest = std::min(lowest, levels.min);
  }
  return lowest;
}

AdsRCSettings::Needs AdsRCSettings::HasToPreload(int levelID) const {
  Needs needs;
  for (const auto [min, video] : AllLevels()) {
    // The level just before min passes too, and is then judged as if it were min. With min 5 and
    // video 8, level 3 is skipped, while level 4 counts as 5 and asks for a static ad.
    if (min < 0 || levelID < min - 1) continue;
    const int level = std::max(levelID, min);
    needs.videoAd |= level >= video;
    needs.staticAd |= level < video || video < 0;
  }
  return needs;
}

}  // namespace quillet
