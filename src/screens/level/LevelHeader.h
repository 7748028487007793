#pragma once

namespace quillet {

class GameController;
class InGameUIController;
struct LevelFrame;

// The way out, the settings, the level's number, the rank and the coins.
InGameUIController& BuildLevelHeader(const LevelFrame& frame, GameController& level);

}  // namespace quillet
