/*
 * Fits a page's spline points to the size its node has on screen and feeds them to the Polyline on
 * the same node, then optionally runs the dots along it. MapLine redoes the fit when it is
 * enabled, when the resolution changes and when the pages finish stretching, as each can alter the
 * node's size. MapLineAnimated works only on the dot offset, in a routine that lasts until Animate
 * is cleared or the component is disabled.
 */
#include "menus/levelmap/MapLine.h"

#include "menus/levelmap/LevelsMenuScrollManager.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Polyline.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {

float CatmullRomSpline::GetDistance(std::span<const Vec2> list) {
  float length = 0;
  // Adds up straight segments between neighbours, so fewer than two points give 0.
  for (size_t i = 1; i < list.size(); ++i) length += Distance(list[i - 1], list[i]);
  return length;
}

Polyline& MapLine::myRend() const { return *node().Get<Polyline>(); }
void MapLine::ResetTheLineOnEnable() {
  AddPointsLineRenderer(node().Get<CatmullRomSpline>()->points);
}
void MapLine::ResetLineRenderer() { myRend().SetPoints({}); }

void MapLine::AddPointsLineRenderer(std::vector<Vec2> list) {
  if (OriginalResolution.x == 0 || OriginalResolution.y == 0) {
    // Chosen once: the value is stored, so a later turn of the screen does not change it.
    OriginalResolution = Screen::Width() > Screen::Height() ? Vec2{1920, 1080} : Vec2{1080, 1920};
  }
  const Vec2 size = node().Size();
  // A 540x960 node on a 1080x1920 reference halves both axes, taking (400, 600) to (200, 300).
  Vec2 scale{size.x / OriginalResolution.x, size.y / OriginalResolution.y};
  if (const Canvas* root = Canvas::RootOf(node()); root && root->GetCamera()) {
    scale *= size.y / (2 * Camera::kOrthographicSize);
  }
  // The list is a copy, so the spline keeps its reference points and repeated resets do not
  // compound the scale.
  for (Vec2& point : list) point = point * scale;
  myRend().SetPoints(list);
}

void MapLine::OnEnabled() {
  ResetTheLineOnEnable();
  ResolutionChecker::OnScreenResolutionChanged->AddWhileEnabled(this,
                                                                &MapLine::ResetTheLineOnEnable);
  if (auto* pages = LevelsMenuScrollManager::i()) {
    pages->OnStretchFinished.AddWhileEnabled(this, &MapLine::ResetTheLineOnEnable);
  }
}

void MapLineAnimated::OnEnabled() {
  if (Animate) StartAnimating();
}

void MapLineAnimated::StartAnimating() {
  // Two routines at once would both advance the same offset and double the speed.
  StopAnimating();
  AnimRoutine = StartRoutine(MovePattern(node().Get<Polyline>()));
}

Routine MapLineAnimated::MovePattern(Ref<Polyline> line) {
  // Line lists double both the wrap length and the velocity, so a full cycle takes equally long.
  // Length, speed and direction are read once, and changes need another StartAnimating().
  const float factor = line->IsLineList() ? 2 : 1;
  const float wrap = line->Length() * factor;
  const float velocity = speed * (direction == AnimateLine2DDirection::Forward ? factor : -factor);
  while (true) {
    co_await NextFrame();
    if (!Animate) co_return;
    const float offset = line->DotOffset() + velocity * Time::RealDelta();
    // With a wrap of 10, 10.2 becomes 0.2 and -0.2 becomes 9.8. It corrects by one wrap at most,
    // so a frame's step has to stay shorter than that.
    line->SetDotOffset(offset > wrap ? offset - wrap : offset < 0 ? offset + wrap : offset);
  }
}

}  // namespace quillet
