/*
 * Fills the drawers below the rank in the level-up popup. The base draws an unlock as locked, with
 * its name and rank. One variant shows the coin reward instead, and the other adds the free items
 * and can swap in the open picture later.
 */
#include "meta/progression/PopUpNewLevel_Reward.h"

#include "DovrinLocalization/LocalizationText.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/ImageDictionary.h"
#include "meta/progression/Unlock.h"
#include "platform/ui/Image.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {

void PopUpNewLevel_Reward::Initialize(const Unlock& unlock) {
  if (NextLevel_text) {
    NextLevel_text->Key = "<NEXT_REWARD>";
    NextLevel_text->Translate(Language::Unknown, {std::to_string(unlock.RankToUnlock())});
  }
  if (NameText) NameText->Translate(unlock.LocKey_Name);
  // An ImgKey of "x" looks up "x_locked" here; the plain "x" is the open picture.
  SetImage(std::string(unlock.ImgKey) + "_locked");
}

void PopUpNewLevel_Reward::SetImage(const std::string& key) {
  if (!RewardImage) return;
  // An unknown key leaves the old picture in place and logs an error.
  if (const Sprite* sprite = ImageDictionary::GetImage(key)) return RewardImage->SetSprite(sprite);
  Trace::LogError("Reward Drawer: ImageDictionary does not contain key for: " + key);
}

void PopUpNewLevel_Reward_RouletteLocked::Initialize(const Unlock&) {
  MoneyText->SetText(
      fmt::format("+{}", RemoteConfigManager::ProgressionSettings().NEW_LEVEL_REWARD));
}

void PopUpNewLevel_Reward_Unlock::Initialize(const Unlock& unlock) {
  PopUpNewLevel_Reward::Initialize(unlock);
  // Only the address is kept, for the later change of picture, so the unlock must live at least
  // until then.
  myUnlock = &unlock;
  Bonus->SetActive(unlock.HasFreeItems());
  BonusText->SetText(fmt::format("+{}", unlock.AmountOfFreeItems()));
  // A currency without a colour of its own is written in black.
  BonusText->SetColor(colorDic.ValueOr(unlock.FreeItemsCurrencyType(), kBlack));
}

void PopUpNewLevel_Reward_Unlock::ANIMATOR_SetImageToUnlocked() {
  if (myUnlock) SetImage(myUnlock->ImgKey);
}

void PopUpNewLevel_Reward_Unlock::ANIMATOR_PlayUnlockSound() { SoundSystem::Play("unlock"); }

}  // namespace quillet
