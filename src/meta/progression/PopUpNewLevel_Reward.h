#pragma once

#include <string>

#include "foundation/persistence/SerializableDictionary.h"
#include "platform/engine/Node.h"

namespace quillet {

class Image;
class LocalizationText;
class Text;
struct Unlock;

// Shows an unlock that is still to come, and the rank that brings it.
class PopUpNewLevel_Reward : public Component {
 public:
  Ref<Image> RewardImage;                // optional
  Ref<LocalizationText> NextLevel_text;  // optional
  Ref<LocalizationText> NameText;        // optional: what the unlock opens, by name

  virtual void Initialize(const Unlock& unlock);

 protected:
  void SetImage(const std::string& key);
};

// Shows the coins that a rank pays while the prize wheel is locked.
class PopUpNewLevel_Reward_RouletteLocked : public PopUpNewLevel_Reward {
 public:
  Ref<Text> MoneyText;

  void Initialize(const Unlock& unlock) override;
};

using UnlockBonusColors = SerializableDictionary<std::string, Color>;

// Shows the unlock just made. It starts locked, and its animation opens it.
class PopUpNewLevel_Reward_Unlock : public PopUpNewLevel_Reward {
 public:
  Ref<Node> Bonus;
  Ref<Text> BonusText;
  UnlockBonusColors colorDic;  // by the currency of the free items

  void Initialize(const Unlock& unlock) override;
  void ANIMATOR_SetImageToUnlocked();
  void ANIMATOR_PlayUnlockSound();

 private:
  const Unlock* myUnlock = nullptr;
};

}  // namespace quillet
