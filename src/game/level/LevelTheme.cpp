/*
 * Gathers the background manager's current tile, cell and text colours into one value, read afresh
 * at each call.
 */
#include "game/level/LevelTheme.h"

#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"

namespace quillet {

LevelTheme LevelTheme::Current() {
  const BackgroundCanvasManager* themes = BackgroundCanvasManager::i();
  // Without a manager, all four colours are default ones.
  if (!themes) return {};
  return {themes->GetCurrentTileColor(), themes->GetCurrentEmptyCellColor(),
          themes->GetCurrentMarkedTextColor(), themes->GetCurrentUnMarkedTextColor()};
}

}  // namespace quillet
