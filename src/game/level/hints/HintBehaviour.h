#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace quillet {

class LevelSession;
class Profile;

// One kind of hint. Its button does the paying; this does the work, and says whether there is
// anything to pay for.
class HintBehaviour : public Component {
 public:
  virtual bool isUnlocked() = 0;  // whether the button shows
  // True when the hint was given, and must be paid for.
  virtual bool DoHintAction(const std::string& Type) = 0;
  virtual void Init() {}
  virtual void UpdateUI(int /*stock*/) {}

  static Profile& profile();
  static int Stock(const std::string& type);
  // In coins: half the cost while the player holds a sale.
  static int Price(const std::string& type);
  static void PayCoins(int price);
  static void PayFromStock(const std::string& type);

 protected:
  // The session that the level began with, even after the game flow has let go of it.
  LevelSession& currentSession();
  // Owning one of them unlocks a kind of hint for good.
  static bool UnlockedByStock(const std::string& type, bool& unlocked);

 private:
  std::shared_ptr<LevelSession> session_;
};

}  // namespace quillet
