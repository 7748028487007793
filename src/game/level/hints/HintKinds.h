#pragma once

#include "foundation/events/ControllerEvents.h"
#include "foundation/events/DataEvents.h"
#include "game/level/hints/HintBehaviour.h"

namespace quillet {

class Text;

// Shows one letter.
class HintBehaviour_NormalHint : public HintBehaviour {
 public:
  bool isUnlocked() override { return true; }
  bool DoHintAction(const std::string& Type) override;
};

// Shows several, each with a sound of its own.
class HintBehaviour_RocketHint : public HintBehaviour_NormalHint {
 public:
  bool isUnlocked() override;
  void OnEnabled() override;

 private:
  void OnHintGiven(const GEvent_Data_HintGiven& hint);
};

// Lets the player pick the cell. The pick is paid for here, not by the button.
class HintBehaviour_BullseyeHint : public HintBehaviour {
 public:
  static inline PerRun<bool> StatusActive;  // the cells wait for a pick

  bool isUnlocked() override;
  bool DoHintAction(const std::string& Type) override;
  void OnEnabled() override;
  // Answers whether the mode was on.
  static bool LeavePickMode();

 private:
  static void SetPicking(bool active, const LetterData* picked = nullptr);
  void OnLetterSelected(const GEvent_Bullseye_LetterSelected& pick);
  bool Pay() const;

  std::string lastType;
};

// Shows the clue of a word.
class HintBehaviour_WandHint : public HintBehaviour {
 public:
  bool isUnlocked() override;
  bool DoHintAction(const std::string& Type) override;

 private:
  bool OnlyOneClueLeft();
};

// Bees fly by themselves. Their button counts them, and opens the shop.
class HintBehaviour_Bees : public HintBehaviour {
 public:
  Ref<Text> HintAmount_text;

  bool isUnlocked() override;
  bool DoHintAction(const std::string& Type) override;
  void UpdateUI(int stock) override { CurrentHintAmount = stock; }
  void OnEnabled() override;

 private:
  void OnBeeFired(const GEvent_UI_BeeFired& bee);

  int CurrentHintAmount = 0;
};

}  // namespace quillet
