#pragma once

namespace quillet {

class Node;
struct LevelFrame;

// The banner's space, and the two panels that can greet a return to the app. After the header.
void BuildLevelAds(Node& scene, const LevelFrame& frame);

}  // namespace quillet
