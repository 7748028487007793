#pragma once

namespace quillet {

// Sets the game going in the running Engine, whose services and asset folders are in place. The
// next frame loads the splash.
void StartGame();

}  // namespace quillet
