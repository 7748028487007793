// What a clicked notification has promised, given inside the level.

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/events/ServiceEvents.h"
#include "game/level/GameController.h"
#include "game/level/LevelSession.h"
#include "meta/DailyGift/DailyGiftPanelUI.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/roulette/RoulettePopUp.h"
#include "services/Notifications/NotificationClickBehaviour.h"
#include "services/Notifications/NotificationRCConfig.h"
#include "services/Notifications/NotificationsPopUp.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

constexpr float kGiftWait = 0.5f;
constexpr float kGiftFade = 0.5f;
constexpr float kHintsWait = 1;
constexpr float kRouletteFade = 0.25f;

}  // namespace

// The level's start may be waiting for `finished`, so every path must end in it.
void GameController::NotificationClickedListener(const GEVent_Not_NotificationClicked& click) {
  // An empty action becomes one that does nothing, so the branches below can call or pass it on
  // without testing it.
  const Action finished =
      click.NotificationActionFinished ? click.NotificationActionFinished : [] {};
  switch (click.specialBehaviour) {
    case NotificationClickBehaviour::Coins:
      return GiveNotificationCoins(finished);
    case NotificationClickBehaviour::OpenDailyGift:
      return OpenNotificationDailyGift(click.type, finished);
    case NotificationClickBehaviour::Hint:
      return GiveNotificationHints(finished);
    case NotificationClickBehaviour::Roulette:
      return OpenNotificationRoulette(finished);
    // A behaviour without a case here gives nothing, but still lets the start go on.
    default:
      return finished();
  }
}

void GameController::GiveNotificationCoins(Action finished) {
  // Registered before the chest is shown, so that its closing cannot be missed.
  AfterNext<GEvent_ChestPopUp_Closed>(std::move(finished));
  const int coins = RemoteConfigManager::Notifications().NOTIFICATION_COINS_REWARD;
  ChestPopUp::SetChest_Normal({RewardData::GetCoinsRewards(coins)}, {.Title_Key = "<GIFT>"});
}

void GameController::OpenNotificationDailyGift(std::string type, Action finished) {
  // The close listener stays for as long as the controller is enabled, so it could hear more than
  // one closing. Once keeps the later ones from fading the board in and running finished again.
  const auto comeBack = Once([this, finished] { FadeLevel(1, kGiftFade, kGiftWait, finished); });
  FadeLevel(0, kGiftFade, kGiftWait, [this, type, comeBack] {
    // Set before the popup opens, so that the type is already there when it appears. The lambda
    // holds its own copy, because it runs after this method has returned.
    NotificationsPopUp::TYPE = type;
    PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
    DailyGiftPanelUI::OnClosePopUp->AddWhileEnabled(this, comeBack);
  });
}

// One hint for each word that is still to be found.
void GameController::GiveNotificationHints(Action finished) {
  // Counted before the wait: with 3 words left now, 3 hints are given, even if the player finds
  // one in the meantime.
  const int words = currentSession()->WordsRemaining();
  // With no word left the loop below would not run even once, so finished is called here.
  if (words <= 0) return finished();
  StartRoutine(After(Seconds(kHintsWait), [this, words, finished] {
    for (int hint = 0; hint < words; ++hint) {
      currentSession()->GiveHint(HintTypes::kHint);
      finished();
    }
  }));
}

void GameController::OpenNotificationRoulette(Action finished) {
  // This callback is static and can outlast the controller, so it holds a Ref and tests it before
  // fading the board back in. It is set, like the flag below, before the popup opens.
  RoulettePopUp::DoOnClose = [self = Ref(this), finished] {
    if (self) self->FadeLevel(1, kRouletteFade, 0, finished);
  };
  RoulettePopUp::ComeFromNotification = true;
  FadeLevel(0, kRouletteFade, 0, {});
  PopUp::ShowAdvancedPopUp(PopUp::ROULETTE_ADV_POPUP);
}

}  // namespace quillet
