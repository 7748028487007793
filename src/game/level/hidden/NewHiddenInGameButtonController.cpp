/*
 * Keeps the number on the hidden-words button in step with the profile, and turns the end-of-level
 * payment into a flight of coins. The finish-animation event starts FlyCoins, which counts the
 * number down as it launches coins one at a time and fires its own finished event when the last
 * has landed. The two listeners below react to the same hidden-word event, one to new words and
 * the other to repeated ones.
 */
#include "game/level/hidden/NewHiddenInGameButtonController.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/events/DataEvents.h"
#include "foundation/persistence/Profile.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

constexpr float kCoinArrivesAt = 0.99f;
constexpr float kShakeSpeed = 2;
// Each coin takes a frame at least, so a huge reward must not fly whole.
constexpr int kMostCoins = 120;

}  // namespace

void NewHiddenInGameButtonController::OnEnabled() {
  ShowHiddenWords();
  GEvent_Data_WordIsHidden::RegisterWhileEnabled(this,
                                                 &NewHiddenInGameButtonController::ShowHiddenWords);
  GEvent_Game_Hiddens_FinishAnimation::RegisterWhileEnabled(
      this, [this](const auto& end) { StartRoutine(FlyCoins(end.amount)); });
}

void NewHiddenInGameButtonController::ShowHiddenWords() {
  ShowCount(static_cast<int>(Profile::instance()->HiddenSet.size()));
}

void NewHiddenInGameButtonController::ShowCount(int count) {
  counterObject->SetActive(count > 0);
  myText->SetText(std::to_string(std::max(count, 0)));
}

Routine NewHiddenInGameButtonController::FlyCoins(int amount) {
  co_await Seconds(InitialWait);
  const Ref<CurrencyUI> counter =
      moneyCur ? moneyCur.Get() : CurrencyUI::GetInstance(CurrencyManager::MONEY);
  const Ref<ParticleManager> emitter = ParticleManager::GetInstance("coins");
  // Without an emitter or a counter no coin flies, so the loop below never touches the missing
  // one. The routine still runs to its end, and whoever waits for the finished event gets it.
  const int coins = emitter && counter ? std::min(amount, kMostCoins) : 0;
  // The coins' callbacks share this count with the routine, and either may outlive the other. For
  // the same reason the callback copies the counter and the duration instead of capturing the
  // button.
  const auto arrived = std::make_shared<int>(0);
  const Action onArrival = [arrived, counter, seconds = AnimTotalOffsetDuration] {
    // Only the first arrival starts the counter, which then runs for as long as the launches are
    // spread out.
    if (++*arrived == 1 && counter) counter->UpdateAndAnimate(seconds);
  };

  for (int left = coins - 1; left >= 0; --left) {
    // The number now means coins left, not words. For an amount of 300 it starts at 119, because
    // 120 coins fly.
    ShowCount(left);
    const Node& target = AnimationTarget ? *AnimationTarget : counter->AnimationTarget();
    emitter->AnimateCoins(node().WorldPosition(), target.WorldPosition(), 1, "singlecoin", {}, {},
                          ParticleManager::AnimateCoinsSoundMode::Auto, kCoinArrivesAt, curve_X,
                          curve_Y, onArrival);
    // Spreads the launches over the whole duration: ten coins in one second leave 0.1 s apart. A
    // single coin needs no gap.
    co_await Seconds(coins > 1 ? double{AnimTotalOffsetDuration} / coins : 0);
  }
  ShowCount(0);
  while (*arrived < coins) co_await NextFrame();
  GEvent_Game_Hiddens_FinishAnimation_Finished{}.FireEvent("New Hiddens: Animation Finished");
}

void HiddenPaid_listener::OnEnabled() {
  GEvent_Data_WordIsHidden::RegisterWhileEnabled(this, [this](const auto& word) {
    const int coins = RemoteConfigManager::GamePlaySettings().HIDDEN_REWARD_COINS_PER_WORD;
    // A configured reward of 0 or less turns the notice off.
    if (word.isRepeated || coins <= 0) return;
    AmountText->SetText(Localization::Translate("<HIDDEN_PAID_LATER>", {std::to_string(coins)}));
    PaidAnim->Play("Paid");
  });
}

void HiddenShake_listener::OnEnabled() {
  GEvent_Data_WordIsHidden::RegisterWhileEnabled(this, [this](const auto& word) {
    if (!word.isRepeated || !ShakeAnim) return;
    ShakeAnim->speed = kShakeSpeed;
    ShakeAnim->Play("x2Shake");
  });
}

}  // namespace quillet
