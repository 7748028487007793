/*
 * Fills the popup with one slate per level of the tapped tile, preselects one and starts the
 * chosen level through GameFlow. A slate reports its index through the listener it was given, and
 * that index is shared by Levels_Current, Selectable and Selected_Index, so the three must stay in
 * step. ActivatePopUp() rebuilds them on each opening, and Play() reads whatever is selected at
 * that moment.
 */
#include "menus/levelmap/PopUpPanel_MenuLevel.h"

#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Random.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/toolkit/TButton.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet {

void LevelPopUpSlate::Initialize(int indexNumber, std::function<void(int)> listener,
                                 const LevelState& state) {
  IndexNumber = indexNumber;
  onClick = std::move(listener);
  // The numeric value of the state picks the sprite, so this order has to match LevelStateEnum.
  const std::array stars{StarLockedImg, StarUnlockedImg, StarBeatedImg};
  ButtonImage->SetSprite(stars.at(static_cast<size_t>(state.State)));
  Button->SetInteractable(state.State != LevelStateEnum::Locked);
}

void PopUpPanel_MenuLevel::ActivatePopUp(int TileNumber, std::vector<int> levels,
                                         const LevelStates& states, UnlockLevelModeEnum mode) {
  // The tile, levels and mode are stored first because SpawnLevels() and the preselection read
  // them.
  Levels_Current = std::move(levels);
  TileNumber_Current = TileNumber;
  Mode = mode;
  LevelNumberText->SetText(std::to_string(TileNumber));
  MainPopUpPanel->SetActive(true);
  SpawnLevels(states);
  myAnimator->StartEnterAnimation();
  // Opening again without closing would otherwise leave two shake routines running.
  shaker.Stop();
  shaker = StartRoutine(ShakePlayButton());
}

void PopUpPanel_MenuLevel::DeactivatePopUp() {
  StopAllRoutines();
  // The slates and the panel are released in the callback, so they stay visible for the exit
  // animation and isActive() remains true until it runs.
  myAnimator->StartExitAnimation([this] {
    Levels_Buttons.ReturnAll();
    MainPopUpPanel->SetActive(false);
  });
}

void PopUpPanel_MenuLevel::SpawnLevels(const LevelStates& states) {
  Levels_Buttons.ReturnAll();
  Selectable.clear();
  std::optional<int> firstUnlocked;
  for (int index = 0; int id : Levels_Current) {
    // A level with no saved state gets a default one that carries just its id.
    const LevelState level = states.contains(id) ? states.at(id) : LevelState{id};
    Levels_Buttons.Take().Initialize(
        index, [this](int clicked) { SelectButtonListener(clicked); }, level);
    // In NextLevelForced mode no tap can change the selection, so the preselected level is the one
    // that gets played.
    Selectable.push_back(level.State != LevelStateEnum::Locked &&
                         Mode != UnlockLevelModeEnum::NextLevelForced);
    if (!firstUnlocked && level.State == LevelStateEnum::Unlocked) firstUnlocked = index;
    ++index;
  }
  // Runs after the loop, since it highlights among slates that must already exist. It skips the
  // Selectable check, which governs taps alone. Beaten, unlocked, unlocked selects index 1.
  Select(firstUnlocked ? *firstUnlocked : AfterMostRecentlyBeaten());
}

int PopUpPanel_MenuLevel::AfterMostRecentlyBeaten() const {
  const Profile* player = Profile::instance();
  const LevelProfile* recent =
      player ? player->GetHistory_MostRecentBeated_OnTile(
                   TileNumber_Current, GameBehaviour::Current().LevelWonThreshold)
             : nullptr;
  if (!recent) return 0;
  // Of five levels, a recent win at index 2 gives 3. A win at index 4 gives 5, and an id not in
  // the list gives 6, and both fall back to 0.
  const auto next =
      std::ranges::find(Levels_Current, recent->Parameters.ID) - Levels_Current.begin() + 1;
  return next < std::ssize(Levels_Current) ? static_cast<int>(next) : 0;
}

void PopUpPanel_MenuLevel::SelectButtonListener(int index) {
  if (Selectable.at(index)) Select(index);
}

void PopUpPanel_MenuLevel::Select(int index) {
  Selected_Index = index;
  for (const Ref<LevelPopUpSlate>& slate : Levels_Buttons.Copies()) {
    if (slate->IndexNumber == index) {
      slate->Select();
    } else {
      slate->Deselect();
    }
  }
}

void PopUpPanel_MenuLevel::Play() {
  const int count = static_cast<int>(Levels_Current.size());
  // Also catches a tile without levels, where the preselection is 0 but the count is 0 as well.
  if (Selected_Index < 0 || Selected_Index >= count) {
    return Trace::LogWarning("PopUpPanel: Error al darle al Play!");
  }
  const int level = Levels_Current[Selected_Index];
  if (!GameFlow::i()) {
    Trace::Log("PopUpPanel: Estamos en Editor. Vamos al Nivel " + std::to_string(level));
    return DeactivatePopUp();
  }
  // Counts from 1, unlike the index: the last of three levels has index 2, gives 3 and is flagged
  // as final.
  const int onTile = Selected_Index + 1;
  GameFlow::i()->GoToGame_Internal(level, /*discardOldSession=*/false, onTile, TileNumber_Current,
                                   /*finalLevelonTile=*/onTile == count);
}

Routine PopUpPanel_MenuLevel::ShakePlayButton() {
  // The first shake comes after 2 seconds, later ones after a random 3 to 5. The loop has no end
  // of its own and relies on being stopped from outside.
  for (float wait = 2;; wait = Random::Range(3.f, 5.f)) {
    co_await Seconds(wait);
    PlayButtonAnimator->speed = 2;
    PlayButtonAnimator->Play("shake");
  }
}

}  // namespace quillet
