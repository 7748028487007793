#pragma once

namespace quillet {

class Node;
class Text;
struct LevelFrame;

// The banner's space, and the two panels that can greet a return to the app.
void BuildLevelAds(Node& scene, const LevelFrame& frame, Text& levelTitle);

}  // namespace quillet
