/*
 * Shows balances through counters that GetInstance finds by orientation and type while they are
 * enabled. Each step of a count reads the balance afresh, less what is held back, and writes the
 * shown value to a map that all counters of the currency share, where the next count starts.
 * Whoever calls HoldBack must later call LetThrough with the same amount, before starting the
 * count that shows it.
 */
#include "meta/CurrencySystem/CurrencyUI.h"

#include "game/GameFlow/GameFlow.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/ui/Text.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {
namespace {

constexpr int kSampleValue = 12345;  // shown while there is no currency manager

}  // namespace

CurrencyUI* CurrencyUI::GetInstance(const std::string& type) {
  if (ResolutionChecker::i()) return RegistryOf(ResolutionChecker::ScreenOrientation).ValueOr(type);
  if (GameFlow::i()) return RegistryOf(GameFlow::GB_Default_Orientation()).ValueOr(type);
  return nullptr;
}

void CurrencyUI::UpdateAndAnimate_AllInstances(float AnimateTime, std::string_view except) {
  for (Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
    for (CurrencyUI* counter : RegistryOf(orientation).Values()) {
      if (counter && counter->Type != except) counter->UpdateAndAnimate(AnimateTime);
    }
  }
}

void CurrencyUI::HoldBack(const std::string& type, int amount) {
  if (amount > 0) (*heldBack_)[type] += amount;
}

void CurrencyUI::LetThrough(const std::string& type, int amount) {
  const auto held = heldBack_->find(type);
  if (held == heldBack_->end() || amount <= 0) return;
  // Holds of one currency add up, and a release takes only its share: with 30 and 20 held, letting
  // 30 through leaves 20.
  held->second -= std::min(amount, held->second);
  if (held->second == 0) heldBack_->erase(held);
}

CurrencyUI::Registry& CurrencyUI::RegistryOf(Orientation orientation) {
  return orientation == Orientation::Portrait ? *_instance_portrait : *_instance_landscape;
}

void CurrencyUI::OnEnabled() {
  Register();
  Show(Current_Currency());
}

void CurrencyUI::SetOrientation(Orientation orientation) {
  // This must come before the orientation changes, because the entry is looked up under the old
  // one.
  Unregister();
  thisInstanceOrientation = orientation;
  if (Running()) Register();
}

void CurrencyUI::Register() {
  if (isSingleton) RegistryOf(thisInstanceOrientation)[Type] = this;
}

void CurrencyUI::Unregister() {
  Registry& registry = RegistryOf(thisInstanceOrientation);
  // Another counter of the type may have taken the place since, and its entry must stay.
  if (registry.ValueOr(Type) == this) registry.Remove(Type);
}

int CurrencyUI::Balance() const {
  if (!CurrencyManager::i()) return kSampleValue;
  const auto held = heldBack_->find(Type);
  const int balance = CurrencyManager::i()->GetCurrency(Type);
  // With a balance of 100 and 30 held, the counter shows 70. If 80 is then spent, 20 less 30 would
  // be negative, so it shows 0.
  return held == heldBack_->end() ? balance : std::max(balance - held->second, 0);
}

int CurrencyUI::Current_Currency() const {
  const auto shown = _currentValue->find(Type);
  return shown == _currentValue->end() ? Balance() : shown->second;
}

void CurrencyUI::Show(int value) {
  (*_currentValue)[Type] = value;
  ChangeText(value);
}

void CurrencyUI::ChangeText(int value) { CurrencyCoin->SetText(std::to_string(value)); }

void CurrencyUI::InstantUpdate() { Show(Balance()); }

void CurrencyUI::UpdateAndAnimate(float AnimateTime, Action callback) {
  UpdateAndAnimateCor.Stop();
  UpdateAndAnimateCor = StartRoutine(Count(AnimateTime, std::move(callback)));
}

// It aims at the balance of the moment, so coins that are spent meanwhile do not come back.
Routine CurrencyUI::Count(float seconds, Action callback) {
  // From 100 towards 150, half the progress shows 125. The count ends as soon as the shown value
  // equals the balance, within the first step if they are equal already.
  const double start = Current_Currency();
  for (float elapsed = Time::Delta();; elapsed += Time::Delta()) {
    Show(start + std::nearbyint(Progress(elapsed, seconds) * (Balance() - start)));
    if (Current_Currency() == Balance()) break;
    co_await NextFrame();
  }
  if (callback) callback();
}

}  // namespace quillet
