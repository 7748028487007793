/*
 * Gives the kinds of hints their shared access to stock, prices, payment and the level's session.
 * Payment isn't checked here, so callers compare stock or coins with the price first.
 */
#include "game/level/hints/HintBehaviour.h"

#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "meta/CurrencySystem/CurrencyManager.h"

namespace quillet {

Profile& HintBehaviour::profile() { return *Profile::instance(); }

int HintBehaviour::Stock(const std::string& type) {
  return CurrencyManager::i()->GetCurrency(type);
}

int HintBehaviour::Price(const std::string& type) {
  const int cost = CurrencyManager::i()->GetCost(type);
  if (cost == 0 && type != CurrencyManager::BEES) {
    Trace::LogError("UIHint: Error when reaching for " + type + " Cost");
  }
  // Integer division rounds the sale price down: a cost of 25 becomes 12. A cost of 0 is logged
  // but still returned.
  return profile().hintSalesCounter > 0 ? cost / 2 : cost;
}

void HintBehaviour::PayCoins(int price) {
  CurrencyManager::i()->RemoveCurrency_UpdateUIAnimate(CurrencyManager::MONEY, price);
}

void HintBehaviour::PayFromStock(const std::string& type) {
  CurrencyManager::i()->RemoveCurrency_UpdateUIInstant(type, 1);
}

LevelSession& HintBehaviour::currentSession() {
  // The first call needs a current session; later calls keep using that one.
  if (!session_) session_ = GameFlow::i()->CurrentSession;
  return *session_;
}

// Once unlocked, the button stays, also when the stock runs out.
bool HintBehaviour::UnlockedByStock(const std::string& type, bool& unlocked) {
  if (unlocked || Stock(type) <= 0) return unlocked;
  GameFlow::SaveThisFrame();
  // Writes through the caller's reference, so the flag itself changes.
  return unlocked = true;
}

}  // namespace quillet
