#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/persistence/SerializableDictionary.h"
#include "foundation/utils/Orientation.h"
#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"

namespace quillet {

class Text;

// The on-screen number of one currency. All counters of a currency share the value that was shown
// last, so a new scene starts from what the player saw, and counts on from there.
class CurrencyUI : public Component {
 public:
  std::string Type;
  Ref<Text> CurrencyCoin;
  Ref<Node> _AnimationTarget;
  bool isSingleton = true;  // whether GetInstance finds it; off for a counter in a popup
  Orientation thisInstanceOrientation = Orientation::Portrait;

  // The counter of that currency for the present orientation, or null.
  static CurrencyUI* GetInstance(const std::string& type);
  // Counters of the currency `except` are left to whoever shows it arriving.
  static void UpdateAndAnimate_AllInstances(float AnimateTime, std::string_view except = {});
  // An amount that is booked but still to be seen arriving, coins that fly to their counter: the
  // counters leave it out until it is let through, the new scene's too.
  static void HoldBack(const std::string& type, int amount);
  static void LetThrough(const std::string& type, int amount);

  void InstantUpdate();
  // Counts to the balance. A count that is under way stops, and never calls back.
  void UpdateAndAnimate(float AnimateTime, Action callback = {});
  Node& AnimationTarget() const { return _AnimationTarget ? *_AnimationTarget : node(); }
  // For a counter that stays when the screen turns.
  void SetOrientation(Orientation orientation);

  virtual void ChangeText(int value);
  void OnEnabled() override;
  void OnDisabled() override { Unregister(); }

 private:
  using Registry = SerializableDictionary<std::string, Ref<CurrencyUI>>;

  static Registry& RegistryOf(Orientation orientation);
  void Register();
  void Unregister();
  int Balance() const;
  int Current_Currency() const;
  void Show(int value);
  Routine Count(float seconds, Action callback);

  static inline PerRun<Registry> _instance_portrait;
  static inline PerRun<Registry> _instance_landscape;
  static inline PerRun<std::map<std::string, int>> _currentValue;
  static inline PerRun<std::map<std::string, int>> heldBack_;
  RoutineHandle UpdateAndAnimateCor;
};

}  // namespace quillet
