#pragma once

#include <vector>

#include "game/level/wheel/SingleLetter.h"

namespace quillet {

class Polyline;

// Draws the trace: a smooth curve through the picked letters to the finger.
class GameLineController : public Component {
 public:
  Ref<Polyline> myRenderer;
  int resolution = 0;  // half the points that each stretch of the curve gets

  void UpdateColor();
  void OnEnabled() override;

 private:
  void Redraw(const SingleLetter::Letters& letters, Vec2 pointer);
  void Hide();

  std::vector<Vec2> controlPoints_;
  std::vector<Vec2> curve_;
};

}  // namespace quillet
