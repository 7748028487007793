/*
 * Turns each step of a trace into a drawn curve. Letter events reach Redraw, which gathers the
 * letters and the pointer in world space, smooths them and hands the result to the renderer. The
 * renderer is on from the first letter going down until the trace ends, and Hide also empties it,
 * so no old curve is left. The two vectors are members so that their memory is used again between
 * redraws.
 */
#include "game/level/wheel/GameLineController.h"

#include "game/level/LevelTheme.h"
#include "platform/engine/Spline.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Polyline.h"

namespace quillet {
namespace {

// A neighbour that a stretch lacks is replaced by the stretch's own start.
void Smooth(const std::vector<Vec2>& points, int steps, std::vector<Vec2>& curve) {
  // The points must not be empty; Redraw sees to that by adding the pointer. A stretch leaves out
  // its own start, already in the curve: three letters and the pointer at resolution 5 give 1 + 3
  // * 10 = 31 points.
  curve.assign(1, points.front());
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 before = points[i > 0 ? i - 1 : i];
    const Vec2 after = points[i + 2 < points.size() ? i + 2 : i];
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      curve.push_back(CatmullRom(before, points[i], points[i + 1], after, t));
    }
  }
}

}  // namespace

void GameLineController::UpdateColor() {
  // Only the hue follows the theme; the renderer keeps its own alpha.
  myRenderer->SetColor(LevelTheme::Current().tile.WithAlpha(myRenderer->GetColor().a));
}

void GameLineController::OnEnabled() {
  UpdateColor();
  Hide();
  const auto redraw = [this](const auto& event) { Redraw(*event.clickedLetters, event.mousePos); };
  GEvent_Letter_OnDown::RegisterWhileEnabled(this, [this] { myRenderer->SetEnabled(true); });
  GEvent_Letter_OnDown::RegisterWhileEnabled(this, redraw);
  GEvent_Letter_OnEnter::RegisterWhileEnabled(this, redraw);
  GEvent_Letter_OnUpdate::RegisterWhileEnabled(this, redraw);
  GEvent_Letter_OnUp::RegisterWhileEnabled(this, &GameLineController::Hide);
}

void GameLineController::Redraw(const SingleLetter::Letters& letters, Vec2 pointer) {
  controlPoints_.clear();
  for (const auto& letter : letters) controlPoints_.push_back(letter->node().WorldPosition());
  controlPoints_.push_back(Camera::ScreenToWorld(pointer));
  Smooth(controlPoints_, 2 * resolution, curve_);
  myRenderer->SetWorldPoints(curve_);
}

void GameLineController::Hide() {
  myRenderer->SetPoints({});
  myRenderer->SetEnabled(false);
}

}  // namespace quillet
