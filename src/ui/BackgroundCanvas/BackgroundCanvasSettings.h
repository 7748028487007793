#pragma once

#include <vector>

#include "platform/ui/Sprite.h"

namespace quillet {

// One theme. The defaults are the plain look of a game that has no themes.
struct Background_Item {
  const Sprite* Background = nullptr;
  Color TileColor = kBlack;
  Color UnMarkedText = kBlack;
  Color MarkedText = kWhite;
  Color EmptyCellColor = kWhite;

  QUILLET_RECORD(Background_Item, (), Background, TileColor, UnMarkedText, MarkedText,
                 EmptyCellColor);
};

// The settings record "BackgroundCanvasSettings": a theme for each rank, over and over.
struct BackgroundCanvasSettings {
  int numScreensToChange = 0;
  std::vector<Background_Item> backgrounds;

  QUILLET_RECORD(BackgroundCanvasSettings, (), numScreensToChange, backgrounds);
};

}  // namespace quillet
