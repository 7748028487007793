/*
 * Looks up the parts of a map page, tells which tile numbers it holds and sets its drawing order.
 * Unless the main canvas is assigned beforehand, OnEnabled must run before SetOrders, which uses
 * it unchecked; the background and the line may be absent.
 */
#include "menus/levelmap/TileCanvas.h"

#include "foundation/trace/Trace.h"
#include "menus/levelmap/MapLine.h"
#include "menus/levelmap/TileButtonSlate.h"
#include "platform/ui/Canvas.h"

namespace quillet {

void TileCanvas::OnEnabled() {
  if (!myMainCanvas) myMainCanvas = node().Get<Canvas>();
  if (!myMapLine) myMapLine = node().GetInChildren<MapLine>();
  const Node* background = node().Find("Image");
  if (!myBackgroundImageCanvas && background) myBackgroundImageCanvas = background->Get<Canvas>();
}

bool TileCanvas::HasThisTile(int tileIndex) const {
  const auto tiles = node().GetInChildren<TileButtonsPanel_EditorHelper>();
  if (!tiles) {
    Trace::LogError("TileCanvas: Error, EditorHelper not found!");
    return false;
  }
  // The end is exclusive: a start of 10 with 10 tiles holds 10 to 19.
  return tileIndex >= tiles->StartNumber && tileIndex < tiles->StartNumber + tiles->NumberOfTiles;
}

void TileCanvas::RedrawLine() const {
  if (myMapLine) myMapLine->ResetTheLineOnEnable();
}

void TileCanvas::SetOrders(int page, int background) {
  myMainCanvas->SetSortOrder(page);
  if (myBackgroundImageCanvas) myBackgroundImageCanvas->SetSortOrder(background);
}

}  // namespace quillet
