/*
 * Scales and places the canvases that fill the screen, and remembers the view they were fitted to.
 * A canvas fits itself when it is enabled or its scale is set; FitAll fits all enabled ones again
 * once the screen or the camera's view has changed. Canvases in world space, and those inside
 * another canvas, are left as they are.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/PerRun.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace quillet {
namespace {

constexpr float kReferenceShortSide = 1080;
constexpr float kReferenceLongSide = 1920;

PerRun<std::vector<Ref<Canvas>>> enabledCanvases;

struct View {
  Vec2 screen;
  Vec2 worldOrigin;
  float pixelsPerUnit = 0;
  bool operator==(const View&) const = default;

  static View Now() {
    return {Screen::Size(), Camera::WorldToScreen().origin, Camera::PixelsPerUnit()};
  }
};
PerRun<View> fittedView;

}  // namespace

void Canvas::SetSortOrder(int order) {
  sortOrder_ = order;
  World::Touch(node());
}

void Canvas::SetCamera(Ref<Camera> camera) {
  camera_ = camera;
  World::Touch(node());
}

void Canvas::SetConstantScale(float pixelsPerUnit) {
  scaling_ = Scaling::kConstantPixelSize;
  if (pixelsPerUnit > 0) constantScale_ = pixelsPerUnit;
  FitToScreen();
}

float Canvas::ScaleFactor() const {
  // There is always a root, since this node carries a canvas itself.
  const Canvas& root = *RootOf(node());
  return root.scaling_ == Scaling::kFitReference ? ReferenceScale() : root.constantScale_;
}

float Canvas::ReferenceScale() {
  const Vec2 screen = Screen::Size();
  // The smaller ratio wins, so that both sides get their units: 1536 by 2048 pixels give min(1.42,
  // 1.07), which makes 1440 by 1920 units.
  return std::min(std::min(screen.x, screen.y) / kReferenceShortSide,
                  std::max(screen.x, screen.y) / kReferenceLongSide);
}

Canvas* Canvas::RootOf(const Node& node) {
  // The search goes up to the top first, so an outer canvas wins over one on the node itself.
  Canvas* outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
  return outer ? outer : node.Get<Canvas>().Get();
}

void Canvas::FitToScreen() {
  if (space_ == Space::kWorld || RootOf(node()) != this) return;
  // The screen may be back at the size of the last FitAll before the next one looks.
  if (*fittedView != View::Now()) fittedView = View{};
  const float scale = ScaleFactor();
  const bool overlay = space_ == Space::kOverlay;
  // An overlay is measured in pixels, the others in world units. On 1080 by 1920 pixels with the
  // standing camera the scale is 1 and a world unit has 192 pixels, so a canvas unit becomes 1/192
  // and the height comes to 10.
  node().SetScale(overlay ? scale : scale / Camera::PixelsPerUnit());
  node().At(kBottomLeft).Sized(Screen::Size() / scale);
  node().SetWorldPosition(overlay ? Screen::Size() / 2 : Camera::ViewportToWorld(kCentre));
}

void Canvas::FitAll() {
  // The new view is stored before the loop, so FitToScreen finds it up to date and does not reset
  // it.
  if (std::exchange(*fittedView, View::Now()) == View::Now()) return;
  // The loop runs over a copy, because OnEnabled changes the list itself.
  for (Ref<Canvas> canvas : std::vector(*enabledCanvases)) {
    if (canvas) canvas->FitToScreen();
  }
}

void Canvas::OnEnabled() {
  // References that have lapsed are dropped here, which keeps the list from growing each time a
  // canvas is enabled again.
  std::erase(*enabledCanvases, nullptr);
  enabledCanvases->emplace_back(this, EnabledLifetime());
  FitToScreen();
}

void CanvasGroup::SetAlpha(float alpha) {
  // Compared after clamping: setting 1.5 on a group at 1 changes nothing and touches nothing.
  if (std::exchange(alpha_, Clamp01(alpha)) != Clamp01(alpha)) World::Touch(node());
}

void CanvasGroup::SetBlocksHits(bool blocks) {
  if (std::exchange(blocksHits_, blocks) != blocks) World::Touch(node());
}

void CanvasGroup::SetIgnoresParents(bool ignores) {
  if (std::exchange(ignoresParents_, ignores) != ignores) World::Touch(node());
}

}  // namespace quillet
