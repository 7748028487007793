#pragma once

#include "platform/engine/Color.h"

namespace quillet {

class Node;

// Adds a strip at the foot of the safe area, and keeps `content` above it. It has no height yet.
Node& AddBannerSpace(Node& safeArea, Node& content);
// Makes such a strip as high as the banner.
void FitToBanner(Node& space, Node& canvas);

// A strip as high as the banner at the foot of a popup that covers the screen. While the banner
// shows, it darkens the banner with `dimmer`, as the popup darkens the rest of the screen.
Node& AddBannerShade(Node& popUp, Color dimmer);
// Keeps `content` above such a strip.
void KeepAbove(Node& space, Node& content);

}  // namespace quillet
