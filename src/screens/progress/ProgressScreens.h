#pragma once

#include "screens/kit/Buttons.h"

// The looks of ranks, the daily gift, the win streak and quests.
namespace quillet {

class StreakMarkerPanel;

void RegisterProgressPopUps();

Node& BuildLevelUpPopUp(Node& parent);
Node& BuildDailyGiftPopUp(Node& parent);
Node& BuildStreakPopUp(Node& parent);
Node& BuildQuestPopUp(Node& parent);

Node& BuildRankBar(Node& parent);
// A card, 940 by 460.
StreakMarkerPanel& BuildStreakCard(Node& parent);
// Turns a round button of the menu into the way to the daily gift. `caption` shows while one is
// ready, and a countdown in its place otherwise.
void MakeDailyGiftButton(kit::ButtonWidget button, Node& caption);

}  // namespace quillet
