#pragma once

namespace quillet {

class Node;

// Adds a strip at the foot of the safe area, and keeps `content` above it. It has no height yet.
Node& AddBannerSpace(Node& safeArea, Node& content);
// Makes such a strip as high as the banner.
void FitToBanner(Node& space, Node& canvas);

}  // namespace quillet
