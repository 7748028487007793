/*
 * Opens popups and sets states on demand, to try them out. The wheel and daily gift cheats fade
 * the level's canvas to 0 and leave a callback that fades it back to 1 when the popup closes. The
 * chest cheat instead listens for the closing event and logs the reward.
 */
#include "menus/debug/CheatManager.h"

#include <fmt/core.h>

#include "foundation/events/ControllerEvents.h"
#include "game/level/GameController.h"
#include "meta/DailyGift/DailyGiftPanelUI.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/roulette/RoulettePopUp.h"
#include "meta/streak/StreakManager.h"
#include "platform/engine/Log.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"
#include "ui/PopUps/PopUp.h"
#include "ui/toolkit/FadeCanvas.h"

namespace quillet {
namespace {

constexpr int kBoostMinutes = 15;
constexpr float kWheelFade = 0.25f;
constexpr float kGiftFade = 0.5f;

// Starts from the opposite value, so to = 0 runs from 1 down to 0. With no level or no canvas,
// after is called at once, so work that waits for the fade still happens.
void FadeLevel(float to, float seconds, float wait, Action after = {}) {
  const GameController* level = GameController::i();
  if (!level || !level->fCanvas) return CallOnce(after);
  level->fCanvas->WaitAndFadeTo(1 - to, to, seconds, wait, std::move(after));
}

}  // namespace

void CheatManager::SetNextBG() {
  BackgroundCanvasManager::i()->SetNextCanvas();
  if (bgCanvas) bgCanvas->ChangeBG();
}

void CheatManager::SetStreakBooster() { StreakManager::SetStreakBoost(kBoostMinutes); }

void CheatManager::ShowNotifications() {
  RoulettePopUp::DoOnClose = [] { FadeLevel(1, kWheelFade, 0); };
  FadeLevel(0, kWheelFade, 0);
  RoulettePopUp::ComeFromNotification = true;
  PopUp::ShowAdvancedPopUp(PopUp::ROULETTE_ADV_POPUP);
}

void CheatManager::ShowExampleChest() {
  ChestPopUp::SetChest_Bonus_Chest_Bees();
  GEvent_ChestPopUp_Closed::RegisterListener(this, &CheatManager::OnChestClosed);
  PopUp::ShowAdvancedPopUp(PopUp::CHEST_ADV_POPUP);
  ActiveCheat(false);
}

void CheatManager::OnChestClosed(const GEvent_ChestPopUp_Closed& chest) {
  // The listener serves one closing and then removes itself, so later chests are not logged here.
  GEvent_ChestPopUp_Closed::UnregisterListener(this, &CheatManager::OnChestClosed);
  const RewardData reward = chest.RewardedData ? *chest.RewardedData : RewardData();
  Log::Warning(chest.RewardWatched
                   ? fmt::format("Reward Watched RewardAmount: {}", reward.VideoRewarded_Amount)
                   : fmt::format("RewardAmount: {}", reward.Amount));
}

void CheatManager::OpenDailyGiftPopUp() {
  // The popup opens from the fade's callback, after half a second of wait and half a second of
  // fade.
  FadeLevel(0, kGiftFade, kGiftFade, [] {
    PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
    DailyGiftPanelUI::OnClosePopUp->Add([] { FadeLevel(1, kGiftFade, kGiftFade); });
  });
}

}  // namespace quillet
