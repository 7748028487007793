#pragma once

#include <string>

#include "foundation/events/ControllerEvents.h"
#include "foundation/events/EconomyEvents.h"
#include "game/level/hints/HintBehaviour.h"
#include "platform/engine/Color.h"

namespace quillet {

class Animator;
class TButton;
class Text;
class UIButtonNotification;

// A hint's button. It spends one from the stock if there is one, else coins, and sends a player who
// has neither to where coins can be had.
class UIHint : public Component {
 public:
  std::string Type;  // the kind of hint, and the key of its stock
  std::string SoundAlias = "Hint";
  Ref<HintBehaviour> myBehaviour;
  Ref<TButton> myButton;
  Ref<Node> HintPanelObject;  // the whole button
  Ref<Animator> animator;     // "shake"
  Ref<Text> _hintCostText;    // the stock, or else the price
  Ref<Node> CoinObject;       // optional; shown with a price
  Ref<Node> xTextObject;      // optional; shown with a stock

  bool NoDiscountTracker = false;
  Ref<Text> _hintsCounterText;       // the hints left at half price; its parent shows during a sale
  Ref<UIButtonNotification> _sales;  // optional
  Color defaultColor, notificationColor;
  Color outlineDefaultColor, outlineNotificationColor;
  Color iconDefaultColor, iconNotificationColor;

  static void ForceUpdateAllInstance() { UpdateAllInstancesAction->Fire(); }

  void Hint();
  void UpdateHintUI();
  void ActiveSales(bool active);
  int MoneyCost() const { return HintBehaviour::Price(Type); }
  void SetHintSales(const GEvent_RoulettePopUp_HintSales& sale);

  void OnEnabled() override;

 private:
  bool GiveHint();
  void Buy();
  static void OfferCoins();
  void OnCurrencyAdded(const GEvent_Currency_AddedCurrency& added);

  static inline PerRun<Signal<>> UpdateAllInstancesAction;
  bool activeCD = false;
};

// Shakes a hint button whenever the player has been stuck for a while.
class UIHint_Shake : public Component {
 public:
  Ref<Animator> animator;

  void OnEnabled() override;

 private:
  void Tick();

  int counter = 0;
};

}  // namespace quillet
