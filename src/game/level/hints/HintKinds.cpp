/*
 * Carries out each kind of hint and tells the button, through the result of DoHintAction, whether
 * to charge for it. The normal hint acts at once. The bullseye takes two steps: the button
 * switches pick mode on, and the letter selected later is paid for here, so its button is always
 * told false. The wand opens a word's description, and the bees' button only leads to the shop.
 */
#include "game/level/hints/HintKinds.h"

#include "foundation/RemoteConfig/GamePlay_RCSettings.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/LetterEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/InGameUIController.h"
#include "game/level/LevelSession.h"
#include "game/level/board/UIDescriptionPanel.h"
#include "game/level/board/UILetter.h"
#include "game/level/hints/UIHint.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/ui/Text.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {

bool HintBehaviour_NormalHint::DoHintAction(const std::string& Type) {
  // The result is only tested for being empty: with no hidden letter left, false keeps the player
  // from paying for nothing.
  if (currentSession().GiveHiddenLetter(1).empty()) return false;
  currentSession().GiveHint(Type);
  return true;
}

bool HintBehaviour_RocketHint::isUnlocked() {
  return UnlockedByStock(HintTypes::kRocket, profile().Progression().Unlock_Hint_Rocket);
}

void HintBehaviour_RocketHint::OnEnabled() {
  GEvent_Data_HintGiven::RegisterWhileEnabled(this, &HintBehaviour_RocketHint::OnHintGiven);
}

void HintBehaviour_RocketHint::OnHintGiven(const GEvent_Data_HintGiven& hint) {
  if (hint.HintType != HintTypes::kRocket) return;
  const auto whoosh = [] { SoundSystem::Play("Rocket"); };
  if (hint.index <= 0) return whoosh();
  // The sounds keep pace with the letters, which open ROCKET_DELAY apart: index 2 sounds after 0.6
  // s.
  StartRoutine(After(Seconds(hint.index * double{UILetter::ROCKET_DELAY}), whoosh));
}

bool HintBehaviour_BullseyeHint::isUnlocked() {
  return UnlockedByStock(HintTypes::kBullseye, profile().Progression().Unlock_Hint_Bullseye);
}

bool HintBehaviour_BullseyeHint::DoHintAction(const std::string& Type) {
  SoundSystem::Play("click");
  // A second press leaves pick mode, and must not replace the type that the mode was entered with.
  if (!StatusActive) lastType = Type;
  SetPicking(!StatusActive);
  return false;
}

void HintBehaviour_BullseyeHint::OnEnabled() {
  // The state is static and outlasts the component, so pick mode left on from before is cleared
  // here.
  StatusActive = false;
  GEvent_Bullseye_LetterSelected::RegisterWhileEnabled(
      this, &HintBehaviour_BullseyeHint::OnLetterSelected);
  GEvent_Letter_OnLetterSet::RegisterWhileEnabled(this, [] { SetPicking(false); });
  // Giving a hint of another kind cancels the pick.
  GEvent_Data_HintGiven::RegisterWhileEnabled(this, [this](const auto& hint) {
    if (hint.HintType != lastType) SetPicking(false);
  });
}

bool HintBehaviour_BullseyeHint::LeavePickMode() {
  if (!StatusActive) return false;
  SetPicking(false);
  return true;
}

void HintBehaviour_BullseyeHint::SetPicking(bool active, const LetterData* picked) {
  // The state changes before the event fires, so listeners that read it see the new value.
  StatusActive = active;
  GEvent_Bullseye_Button_Clicked{.Active = active, .AnimateClicked = picked}.FireEvent(
      std::string("GE: Bullseye Clicked: ") + (active ? "True" : "False"));
}

void HintBehaviour_BullseyeHint::OnLetterSelected(const GEvent_Bullseye_LetterSelected& pick) {
  // Pick mode ends first, even if the payment then fails. The event carries the letter, which is
  // null when none was picked, and then nothing is charged.
  SetPicking(false, pick.Data);
  if (!pick.Data || lastType.empty()) return;
  // The letter opens only after a successful payment.
  if (Pay()) {
    SoundSystem::Play("Hint");
    currentSession().GiveHint(lastType, *pick.Data);
  }
  UIHint::ForceUpdateAllInstance();
}

// Uses up stock before coins. With no stock and a price of 40, exactly 40 coins are enough; with
// 39 nothing is taken.
bool HintBehaviour_BullseyeHint::Pay() const {
  const int price = Price(lastType);
  if (Stock(lastType) > 0) {
    PayFromStock(lastType);
  } else if (Stock(CurrencyManager::MONEY) >= price) {
    PayCoins(price);
  } else {
    return false;
  }
  return true;
}

bool HintBehaviour_WandHint::isUnlocked() { return currentSession().wandActiveForThisSession; }

bool HintBehaviour_WandHint::DoHintAction(const std::string&) {
  SoundSystem::Play("click");
  // While the panel is open and a single clue remains, there is no other word to move on to, so no
  // wand word is consumed.
  if (UIDescriptionPanel::IsActive() && OnlyOneClueLeft()) return false;
  const bool tooltip = RemoteConfigManager::GamePlaySettings().WAND_TYPE > 0;
  return UIDescriptionPanel::Initialize(currentSession().Wand_Consume_WordID(), tooltip);
}

bool HintBehaviour_WandHint::OnlyOneClueLeft() {
  const auto hasUsefulClue = [](const WordData& word) {
    // The pointer may be null for a word without descriptions, hence the check before empty().
    const auto* clues = DBReader::GetDescriptions(word.FullWord());
    return !word.IsCompleted() && clues && !clues->empty();
  };
  return std::ranges::count_if(currentSession().Words(), hasUsefulClue) == 1;
}

bool HintBehaviour_Bees::isUnlocked() {
  bool& found = profile().Progression().Bees_Found;
  const int firstLevel = RemoteConfigManager::GamePlaySettings().BEES_NO_BEES_UNTIL_LEVEL;
  // Before the first bee level, stock alone doesn't show the button. With a first level of 10 and
  // three bees in stock, level 9 shows it only if bees were found earlier; level 10 unlocks it and
  // records that.
  return currentSession().Parameters().ID < firstLevel ? found
                                                       : UnlockedByStock(HintTypes::kBees, found);
}

bool HintBehaviour_Bees::DoHintAction(const std::string&) {
  InGameUIController::OpenShop();
  return false;
}

void HintBehaviour_Bees::OnEnabled() {
  CurrentHintAmount = Stock(HintTypes::kBees);
  GEvent_UI_BeeFired::RegisterWhileEnabled(this, &HintBehaviour_Bees::OnBeeFired);
}

// The stock was lowered at the launch; the number follows the bees one by one. Once the last bee
// has gone, the buttons look again at the stock, so that the empty one shows no count.
void HintBehaviour_Bees::OnBeeFired(const GEvent_UI_BeeFired& bee) {
  // If a launch lowers the stock from 5 to 2, the three bees show 4, 3 and 2. The stock is the
  // lower limit, so bees added meanwhile raise the number at the next launch, and a free bee
  // leaves it unchanged.
  if (!bee.WasFree) CurrentHintAmount = std::max(CurrentHintAmount - 1, Stock(HintTypes::kBees));
  HintAmount_text->SetText(std::to_string(CurrentHintAmount));
  if (CurrentHintAmount <= 0) UIHint::ForceUpdateAllInstance();
}

}  // namespace quillet
