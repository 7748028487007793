/*
 * Books payments against the player's balances, then has counters and flying coins show them. The
 * booking comes first because a counter counts towards the balance it reads, and would have
 * nowhere to go before it. Coins add a step between: their amount is held back from the counters
 * until the first one has had time to land. Prices start with the constructor's values, and four
 * of them are replaced a frame after Initialize.
 */
#include "meta/CurrencySystem/CurrencyManager.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/EconomyEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "meta/CurrencySystem/CurrencyUI.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

void ShowAtOnce(const std::string& type) {
  if (CurrencyUI* counter = CurrencyUI::GetInstance(type)) counter->InstantUpdate();
}

// Coins need a start and somewhere to land, an end point or a counter. The result is null
// otherwise, so AnimateParticles may dereference the start, and the counter when no end point is
// given.
ParticleManager* EmitterFor(const CurrencyAnimation& animation, bool hasCounter) {
  if (!animation.AnimateParticles) return nullptr;
  if (animation.Particles_StartPoint && (animation.Particles_EndPoint || hasCounter)) {
    return ParticleManager::GetInstance("coins");
  }
  Trace::LogWarning(
      "CurrencyManager: Se está intentanto animar particula de monedas, pero no tengo punto "
      "inicial y/o final");
  return nullptr;
}

void EndExpiredSale() {
  if (Profile* profile = Profile::instance()) profile->Sale().EndIfExpired();
}

}  // namespace

using Manager = CurrencyManager_Template;

SerializedCurrencyDictionary& Manager::Balances() {
  Profile* profile = Profile::instance();
  return profile ? profile->Currency : beforeTheProfile_;
}

// A known currency that is not held yet gets its starting amount here, on first use, so even a
// read can write. A key outside InitialCurrencies is still found if it is held.
int* Manager::Balance(const std::string& type) {
  const int* initial = InitialCurrencies.Find(type);
  if (initial && !IsCurrencyKey(type)) Balances()[type] = *initial;
  return Balances().Find(type);
}

int Manager::GetCurrency(const std::string& type) {
  const int* balance = Balance(type);
  return balance ? *balance : kNoSuchCurrency;
}

int Manager::GetCurrency_initial(const std::string& type) const {
  return InitialCurrencies.ValueOr(type, kNoSuchCurrency);
}

const SerializedCurrencyDictionary& Manager::GetInitalCurrency_Dictionary() const {
  return InitialCurrencies;
}

int Manager::GetCost(const std::string& costAlias) const { return Costs.ValueOr(costAlias); }

bool Manager::IsCurrencyKey(const std::string& key) { return Balances().ContainsKey(key); }

// Unlike a payment, this creates an entry for whatever key it is given, and fires no event.
void Manager::SetCurrency(const std::string& type, int amount) {
  Balances()[type] = std::clamp(amount, 0, kMostHeld);
  GameFlow::SaveThisFrame();
}

// The sum is taken in 64 bits so that it cannot overflow before the clamp: 9,999,990 plus 50 stops
// at 9,999,999. A negative amount lowers the balance, to 0 at the least. An unknown key changes
// nothing and fires no event.
void Manager::_AddCurrency(const std::string& type, int amount) {
  int* balance = Balance(type);
  if (!balance) return;
  *balance = static_cast<int>(std::clamp<int64_t>(int64_t{*balance} + amount, 0, kMostHeld));
  GameFlow::SaveThisFrame();
  GEvent_Currency_AddedCurrency{.Type = type, .Amount = amount}.FireEvent(
      fmt::format("Currency: Added {} of {}", amount, type));
}

bool Manager::_RemoveCurrency(const std::string& type, int amount) {
  int* balance = Balance(type);
  // A negative amount is refused because subtracting it would raise the balance. An amount of 0
  // succeeds for a known currency.
  if (!balance || amount < 0 || *balance < amount) return false;
  *balance -= amount;
  GameFlow::SaveThisFrame();
  return true;
}

void Manager::AddCurrency_UpdateUIInstant(const std::string& type, int amount, Action callback) {
  _AddCurrency(type, amount);
  ShowAtOnce(type);
  if (callback) callback();
}

bool Manager::RemoveCurrency_UpdateUIInstant(const std::string& type, int amount) {
  if (!_RemoveCurrency(type, amount)) return false;
  ShowAtOnce(type);
  return true;
}

bool Manager::RemoveCurrency_UpdateUIInstant(const std::string& type,
                                             const std::string& costAlias) {
  const int cost = GetCost(costAlias);
  // GetCost gives 0 for an unknown alias, so 0 counts as no price. An alias that is priced at 0,
  // as the constructor does for BEES, is therefore refused too.
  return cost != 0 && RemoveCurrency_UpdateUIInstant(type, cost);
}

bool Manager::RemoveCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                             bool AnimateCurrencyUI, float currencyUI_AnimationTime,
                                             Action currencyUI_callback) {
  if (!_RemoveCurrency(type, amount)) return false;
  // The payment stands whether or not a counter is there to show it.
  if (CurrencyUI* counter = AnimateCurrencyUI ? CurrencyUI::GetInstance(type) : nullptr) {
    counter->UpdateAndAnimate(currencyUI_AnimationTime, std::move(currencyUI_callback));
  }
  return true;
}

bool Manager::RemoveCurrency_UpdateUIAnimate(const std::string& type, const std::string& costAlias,
                                             bool AnimateCurrencyUI, float currencyUI_AnimationTime,
                                             Action currencyUI_callback) {
  const int cost = GetCost(costAlias);
  return cost != 0 && RemoveCurrency_UpdateUIAnimate(type, cost, AnimateCurrencyUI,
                                                     currencyUI_AnimationTime, currencyUI_callback);
}

void Manager::AddCurrency_UpdateUIAnimate(const std::string& type, int amount,
                                          CurrencyAnimation animation) {
  _AddCurrency(type, amount);
  ShowAdded(type, amount, std::move(animation));
}

void Manager::ShowAdded(const std::string& type, int amount, CurrencyAnimation animation) {
  Ref<CurrencyUI> counter = animation.muim;
  if (!counter && animation.AnimateCurrencyUI) counter = CurrencyUI::GetInstance(type);
  if (ParticleManager* emitter = EmitterFor(animation, counter)) {
    AnimateParticles(*emitter, amount, animation, counter);
  } else if (counter) {
    counter->UpdateAndAnimate(animation.currencyUI_AnimationTime, animation.currencyUI_callback);
  }
}

// The counter starts when the first coin has had time to arrive, and counts while the others do.
// Until then the counters leave the amount out: they showed it as the coins left, when another
// payment counted up meanwhile, or the next scene's counter came up.
void Manager::AnimateParticles(ParticleManager& emitter, int amount,
                               const CurrencyAnimation& animation, Ref<CurrencyUI> counter) {
  const Vec2 end = animation.Particles_EndPoint ? *animation.Particles_EndPoint
                                                : counter->AnimationTarget().WorldPosition();
  emitter.AnimateCoins(*animation.Particles_StartPoint, end, ParticleManager::AmountOfCoins(amount),
                       animation.Particles_Sound, {}, animation.Particles_finalCallback);
  const bool counts = counter;
  const std::string type = counts ? counter->Type : std::string();
  // The amount is booked already, so a count that runs before the coins land would include it.
  // Without a counter the 0 makes this call do nothing.
  CurrencyUI::HoldBack(type, counts ? amount : 0);
  // Everything is captured by value, since this runs after the call has returned. The type is kept
  // apart from the counter so that the hold can be released when the counter is gone.
  const Action firstCoin = [animation, counter, type, amount, seconds = emitter.forceWait] {
    if (animation.Particles_firstCoinCallback) animation.Particles_firstCoinCallback();
    if (type.empty()) return;
    // This must come before the count, which aims at the balance less what is held back.
    CurrencyUI::LetThrough(type, amount);
    // The counter that they left for may have gone with its scene: the next one's takes them.
    if (CurrencyUI* landing = counter ? counter.Get() : CurrencyUI::GetInstance(type)) {
      landing->UpdateAndAnimate(seconds, animation.currencyUI_callback);
    }
  };
  StartRoutine(After(Seconds(emitter.forceTime + emitter.forceWait + emitter.moveTime), firstCoin));
}

// The keys set here make these currencies known, with a starting amount of 0. TakeRemoteCosts
// later replaces the prices except that of BEES, which stays 0.
CurrencyManager::CurrencyManager() {
  for (const char* key : {MONEY, POWER, HINT, BULLSEYE, ROCKET, BEES, WAND}) {
    InitialCurrencies[key] = 0;
  }
  Costs = {{COST_HINT, 100}, {COST_ROCKET, 250}, {COST_BULLSEYE, 150}, {BEES, 0}, {COST_WAND, 100}};
}

void CurrencyManager::Initialize() {
  StartRoutine(After(NextFrame(), [this] { TakeRemoteCosts(); }));
  TimeSystem::OnTimerUpdate->Add(this, &EndExpiredSale);
}

void CurrencyManager::TakeRemoteCosts() {
  const GamePlay_RCSettings& remote = RemoteConfigManager::GamePlaySettings();
  Costs[COST_HINT] = remote.HINT_COST;
  Costs[COST_ROCKET] = remote.ROCKET_COST;
  Costs[COST_BULLSEYE] = remote.BULLSEYE_COST;
  Costs[COST_WAND] = remote.WAND_COST;
}

}  // namespace quillet
