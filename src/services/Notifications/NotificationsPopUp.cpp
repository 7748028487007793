/*
 * Shows the reward and pays it out at most once per opening, as coins or as the daily gift
 * depending on TYPE. _Clickable is the gate: it opens when the fade-in ends and shuts as soon as
 * closing begins, so a second tap does nothing.
 */
#include "services/Notifications/NotificationsPopUp.h"

#include "Ads/Core/AdManager_Template.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/DailyGift/DailyGiftManager.h"
#include "platform/ui/Text.h"
#include "services/Notifications/NotificationRCConfig.h"
#include "ui/toolkit/FadePopUp.h"

namespace quillet {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

void NotificationsPopUp::InitializePopUp() {
  _Clickable = false;
  AdManager_Template::Banner_Hide();
  // The daily gift gets no texts or amount here; InitData is public for whoever has them.
  if (*TYPE != kDailyGift) {
    InitData("<FREE_COINS>", RemoteConfigManager::Notifications().NOTIFICATION_COINS_REWARD);
  }
  _fadePopUp->FadeTo(0, 1, kFadeInSeconds, [this] { _Clickable = true; });
}

void NotificationsPopUp::InitData(const std::string& title, int reward) {
  titleText->SetText(Localization::Translate(title));
  rewardText->SetText("+" + std::to_string(reward));
  _reward = reward;
}

void NotificationsPopUp::ClaimReward() {
  if (!_Clickable) return;
  // Must follow the test above, since closing clears _Clickable. The payment does not wait for the
  // fade-out.
  ClosePopUp();
  if (*TYPE != kDailyGift) {
    CurrencyManager::i()->AddCurrency_UpdateUIAnimate(
        CurrencyManager::MONEY, _reward,
        {.AnimateParticles = true, .Particles_StartPoint = coinTransform->WorldPosition()});
  } else if (DailyGiftManager::i()->isGiftReady()) {
    // A gift that is not ready pays nothing, but the window closes all the same.
    DailyGiftManager::i()->GivePlayerDailyGift_fromMarket();
  }
}

void NotificationsPopUp::ClosePopUp() {
  if (!std::exchange(_Clickable, false)) return;
  _fadePopUp->FadeTo(1, 0, kFadeOutSeconds, [this] {
    AdManager_Template::Banner_Show(false);
    node().SetActive(false);
  });
}

}  // namespace quillet
