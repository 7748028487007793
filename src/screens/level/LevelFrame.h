#pragma once

#include "platform/engine/Node.h"

namespace quillet {

// The height of the level's header, which the popups that stand over a level keep clear.
inline constexpr float kLevelHeaderHeight = 190;

// The empty places of the level screen. They follow the window's shape and the banner, so whatever
// fills one need only centre or stretch itself in it.
struct LevelFrame {
  Node& canvas;
  Node& content;      // the safe area, less the banner
  Node& bannerSpace;  // its LayoutElement sets the height that is kept free

  Node& header;
  Node& board;  // for the grid; placed by its anchors alone

  Node& controls;  // all of the following
  Node& wheel;
  Node& preview;
  Node& shuffle;
  Node& wand;
  Node& bees;
  Node& hint;
  Node& bullseye;
  Node& rocket;
  Node& hiddenWords;

  Node& effects;  // over everything else, and as large as the canvas
};

LevelFrame BuildLevelFrame(Node& scene);

}  // namespace quillet
