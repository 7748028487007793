#pragma once

// The scenes that lead into a level, and the popup that ends one.
namespace quillet {

class Node;

void BuildSplashScene(Node& scene);
void BuildLoadingScene(Node& scene);
void BuildMenuScene(Node& scene);
Node& BuildWinPopUp(Node& parent);
// The splash's last picture still stands, until the level takes the screen.
bool SplashPictureHeld();

}  // namespace quillet
