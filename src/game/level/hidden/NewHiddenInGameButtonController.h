#pragma once

#include "platform/engine/Curve.h"
#include "platform/engine/Node.h"

namespace quillet {

class Animator;
class CurrencyUI;
class Text;

// The level's hidden-words button. It counts the words, and at the end of the level sends their
// coins to the counter.
class NewHiddenInGameButtonController : public Component {
 public:
  Ref<Text> myText;
  Ref<Node> counterObject;  // around the text; shown for a count above 0
  // Where the coins fly. When unset, the counter of coins that is on the screen, and its target.
  Ref<CurrencyUI> moneyCur;
  Ref<Node> AnimationTarget;
  float InitialWait = 1;
  float AnimTotalOffsetDuration = 1;  // from the first coin to the last
  Curve curve_X;
  Curve curve_Y;

  void OnEnabled() override;

 private:
  void ShowHiddenWords();
  void ShowCount(int count);
  Routine FlyCoins(int amount);
};

// Tells, beside the button, what a new hidden word has earned and that the coins come at the end
// of the level: a bare amount would read as paid now, while the counter stands still.
class HiddenPaid_listener : public Component {
 public:
  Ref<Text> AmountText;
  Ref<Animator> PaidAnim;  // with the state "Paid"

  void OnEnabled() override;
};

// Shakes the button when a hidden word is traced again.
class HiddenShake_listener : public Component {
 public:
  Ref<Animator> ShakeAnim;

  void OnEnabled() override;
};

}  // namespace quillet
