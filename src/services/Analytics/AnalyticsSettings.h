#pragma once

#include <optional>
#include <string>

#include "foundation/persistence/SerializableDictionary.h"

namespace quillet {

BOOST_DEFINE_ENUM_CLASS(AnalyticsLocalizeType, Yes, No, Both)
// The parts of an event's name: N its text, X its amount, L the language.
BOOST_DEFINE_ENUM_CLASS(AnalyticsOrder, N_X_L, L_N_X, X_L_N, L_X_N)

// What varies from one sending of a configured event to the next.
struct AnalyticsDetails {
  std::optional<int> amount;
  std::optional<std::string> group;
  std::string extraText;
  bool swap = false;     // the amount goes before the group, or before the extra text
  bool counted = false;  // the amount is marked with an "x"
};

// One configured event.
struct SingleAnalyticConfig {
  bool Use = false;
  bool LegacyAnalytic = false;  // the amount is part of the name, instead of a parameter
  std::string Text;
  std::string ParameterName;
  AnalyticsLocalizeType Localize = AnalyticsLocalizeType::Yes;
  int AmountOfDigits = 0;  // 0 leaves the amount out of the name; it grows with the amounts
  AnalyticsOrder FormatOrder = AnalyticsOrder::N_X_L;
  QUILLET_RECORD(SingleAnalyticConfig, (), Use, LegacyAnalytic, Text, ParameterName, Localize,
                 AmountOfDigits, FormatOrder);

  // An empty language is left out.
  std::string NameFor(const AnalyticsDetails& details, const std::string& language);

 private:
  void WidenFor(int amount);
  void AppendLegacyAmount(std::string& name, const AnalyticsDetails& details) const;
};

// An event that is counted in the profile, and sent at every so many counts.
struct SingleAnalyticConfig_x : SingleAnalyticConfig {
  std::string UniqueID;  // of its counter
  int GroupSize = 0;
  int MaxSize = 0;  // the last count that is sent, if above 0
  QUILLET_RECORD(SingleAnalyticConfig_x, (SingleAnalyticConfig), UniqueID, GroupSize, MaxSize);

  bool SendsAt(int count) const;
};

using SpecialGroupingAnalyticDictionary_int = SerializableDictionary<std::string, int>;

// An event whose name says which group a figure falls in.
struct SingleAnaltticConfig_SpecialGrouping : SingleAnalyticConfig {
  SpecialGroupingAnalyticDictionary_int SpecialGroupingDic;  // each label's lowest figure
  QUILLET_RECORD(SingleAnaltticConfig_SpecialGrouping, (SingleAnalyticConfig), SpecialGroupingDic);

  std::string GroupOf(int figure) const;  // empty below the lowest
};

struct AnalyticsSettings {
  SingleAnalyticConfig_x Interstitial_X, Rewarded_X;
  SingleAnalyticConfig Game, Hint;
  SingleAnaltticConfig_SpecialGrouping Coins, NotificationClicked;
  SingleAnalyticConfig DailyGiftTaken;
  SingleAnaltticConfig_SpecialGrouping SpecialRewarded;
  SingleAnalyticConfig NewUser;
  QUILLET_RECORD(AnalyticsSettings, (), Interstitial_X, Rewarded_X, Game, Hint, Coins,
                 NotificationClicked, DailyGiftTaken, SpecialRewarded, NewUser);
};

}  // namespace quillet
