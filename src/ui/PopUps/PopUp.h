/*
 * Adds to the popup template the names of the full-screen popups and an alias, so that callers can
 * write PopUp::SmallPopupResponseEnum.
 */
#pragma once

#include "ui/PopUps/PopUp_Template.h"
#include "ui/PopUps/SmallPopupResponseEnum.h"

namespace quillet {

// The game's popup manager, with the names of its full-screen popups.
class PopUp : public PopUp_Template {
 public:
  using SmallPopupResponseEnum = quillet::SmallPopupResponseEnum;

  // Use the constants rather than building a name: the strings follow no single pattern, as
  // "QuestPopUp" and "PopUpWin" show.
  static constexpr char QUEST_ADV_POPUP[] = "QuestPopUp";
  static constexpr char MARKET_ADV_POPUP[] = "MarketPopUp";
  static constexpr char SETTINGS_ADV_POPUP[] = "SettingsPopUp";
  static constexpr char DAILYGIFT_ADV_POPUP[] = "DailyGiftPopUp";
  static constexpr char ROULETTE_ADV_POPUP[] = "RoulettePopUp";
  static constexpr char WIN_ADV_POPUP[] = "PopUpWin";
  static constexpr char LEVEL_UP_ADV_POPUP[] = "PopUpNewLevel";
  static constexpr char CHEST_ADV_POPUP[] = "ChestPopUp";
  static constexpr char STREAK_ADV_POPUP[] = "StreakPopUp";
  static constexpr char SPECIAL_OFFER_ADV_POPUP[] = "SpecialOfferPopUp";
};

}  // namespace quillet
