/*
 * Ties a map tile to the level map's manager. Creation subscribes to the tiles' start, and that
 * event brings the states that decide the sprite, whether the button responds, and the animation.
 * The tile keeps its own state, so enabling it later can restart the animation without a new
 * event.
 */
#include "menus/levelmap/TileButtonSlate.h"

#include "game/GameFlow/GameBehaviour.h"
#include "menus/levelmap/LevelsMenuManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "ui/toolkit/TButton.h"

namespace quillet {
namespace {
constexpr float kPulseSpeed = 0.5f;
}

bool TileButtonSlate::MayEnter(const TileState& tile) {
  const bool noReplays =
      GameBehaviour::Current().UnlockLevelMode == UnlockLevelModeEnum::NextLevelForced;
  return tile.State == TileStateEnum::Unlocked ||
         (tile.State == TileStateEnum::Beated && !noReplays);
}

void TileButtonSlate::OnCreated() {
  LevelsMenuManager::i()->OnStartLevelsMenu_2_TilesStart.Add(this,
                                                             &TileButtonSlate::InitializeTile);
}

void TileButtonSlate::InitializeTile(const TileStates& tiles) {
  LevelsMenuManager_Template* map = LevelsMenuManager::i();
  map->RegisterThisTile(TileNumber, *this);
  OnTileClicked.Add(map, &LevelsMenuManager_Template::TileClickedListener);
  // A tile number without a state keeps its present look, though it is already registered and its
  // clicks are heard.
  if (!tiles.contains(TileNumber)) return;

  myState = tiles.at(TileNumber);
  TileImage->SetSprite(SpriteFor(*myState));
  myButton->SetInteractable(MayEnter(*myState));
  Pulse();
}

const Sprite* TileButtonSlate::SpriteFor(const TileState& tile) const {
  if (tile.State == TileStateEnum::Beated) return TileBeatedImg;
  if (tile.State == TileStateEnum::Locked || TileUnlockedImgs.empty()) return TileLockedImg;
  // With three pictures, 0, 1 and 5 beaten levels give indices 0, 1 and 2. The empty list has
  // returned above, so size() - 1 cannot wrap.
  return TileUnlockedImgs[std::min(tile.CompletedLevels().size(), TileUnlockedImgs.size() - 1)];
}

void TileButtonSlate::Pulse() {
  if (!TmpltAnimator || !myState) return;
  TmpltAnimator->speed = kPulseSpeed;
  TmpltAnimator->Play(myState->State == TileStateEnum::Unlocked ? "lowPulse_loop" : "none");
}

}  // namespace quillet
