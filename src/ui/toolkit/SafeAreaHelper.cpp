/*
 * Fits canvas children into the part of the screen that is free of notches, and signals turns and
 * resizes. The helpers share one Watch record, and the one at the front of its list does the
 * polling: rotation and safe area on mobile, only the size elsewhere. A changed safe area is
 * applied to all registered helpers, and each helper also applies the current one when it is
 * enabled.
 */
#include "ui/toolkit/SafeAreaHelper.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"

namespace quillet {
namespace {

// Fractions of the screen.
constexpr Rect kSimulatedPortrait{0, 0.04187192f, 1, 0.9039409f};
constexpr Rect kSimulatedLandscape{0.054187194f, 0.056f, 0.89162564f, 0.944f};

// The screen as it was last seen, from the moment the first helper asks.
struct Watch {
  // In order of creation, so the front one is the oldest.
  std::vector<Ref<SafeAreaHelper>> helpers;
  Screen::Rotation lastOrientation = Screen::CurrentRotation();
  Vec2 lastResolution = Screen::Size();
  Rect lastSafeArea = SafeAreaHelper::GetSafeArea();
  bool isLandscape = false;
};
PerRun<Watch> watch;

bool OnMobile() {
  const Device* device = FindService<Device>();
  return device && device->IsMobile();
}

void WatchOrientation() {
  const Screen::Rotation rotation = Screen::CurrentRotation();
  if (std::exchange(watch->lastOrientation, rotation) == rotation) return;
  watch->lastResolution = Screen::Size();
  watch->isLandscape =
      rotation == Screen::Rotation::kLandscapeLeft || rotation == Screen::Rotation::kLandscapeRight;
  SafeAreaHelper::onOrientationChange->Fire();
}

void WatchResolution() {
  if (std::exchange(watch->lastResolution, Screen::Size()) == Screen::Size()) return;
  // A square window does not count as landscape.
  watch->isLandscape = Screen::Width() > Screen::Height();
  SafeAreaHelper::onResolutionChange->Fire();
}

void WatchSafeArea() {
  const Rect area = SafeAreaHelper::GetSafeArea();
  if (std::exchange(watch->lastSafeArea, area) == area) return;
  for (SafeAreaHelper* helper : watch->helpers) helper->ApplySafeArea();
}

void Anchor(Node* node, Vec2 min, Vec2 max) {
  if (node) node->SetAnchors(min, max);
}

}  // namespace

Rect SafeAreaHelper::GetSafeArea() {
  if (*Sim == SimDevice::None || OnMobile()) return Screen::SafeArea();
  const Rect& area = Screen::IsLandscape() ? kSimulatedLandscape : kSimulatedPortrait;
  // Scales the fractions to pixels. On a screen of 1000 by 2000 the portrait area runs from about
  // y 84 to y 1892.
  return Rect::Between(area.Min() * Screen::Size(), area.Max() * Screen::Size());
}

// A window of no size counts as one pixel.
bool SafeAreaHelper::IsSafeArea() { return GetSafeArea() != Rect{0, 0, 1, 1}; }
// Y grows upwards, so a positive y is a gap at the bottom, and the top is judged by the far edge
// instead.
bool SafeAreaHelper::IsBottomSafeArea() { return IsSafeArea() && GetSafeArea().y > 0; }
bool SafeAreaHelper::IsLeftSafeArea() { return IsSafeArea() && GetSafeArea().x > 0; }

bool SafeAreaHelper::IsTopSafeArea() {
  return IsSafeArea() && GetSafeArea().Max().y < Screen::Height();
}

bool SafeAreaHelper::IsRightSafeArea() {
  return IsSafeArea() && GetSafeArea().Max().x < Screen::Width();
}

bool SafeAreaHelper::isLandscape() { return watch->isLandscape; }

Vec2 SafeAreaHelper::GetCanvasSize() {
  // The oldest helper's canvas stands for all of them; with no helper the size is zero.
  return watch->helpers.empty() ? Vec2{} : watch->helpers.front()->node().SizeDelta();
}

Vec2 SafeAreaHelper::GetSafeAreaSize() {
  // The oldest helper that has a safe area node answers; failing that, the whole canvas counts as
  // safe.
  for (const SafeAreaHelper* helper : watch->helpers) {
    if (helper->safeAreaTransform) return helper->safeAreaTransform->SizeDelta();
  }
  return GetCanvasSize();
}

void SafeAreaHelper::ApplySafeArea() {
  if (!IsSafeArea()) return;
  // Anchors are fractions of the parent, so pixels are divided by the screen's size. On a screen
  // 2000 high with a safe area from y 100 to y 1900, the child spans 0.05 to 0.95, the bottom zone
  // 0 to 0.05 and the top zone 0.95 to 1.
  const Vec2 perPixel{1 / Screen::Width(), 1 / Screen::Height()};
  const Vec2 min = GetSafeArea().Min() * perPixel;
  const Vec2 max = GetSafeArea().Max() * perPixel;
  Anchor(safeAreaTransform, min, max);
  Anchor(TopSafeZoneRT, {min.x, max.y}, {max.x, 1});
  Anchor(BottomSafeZoneRT, {min.x, 0}, {max.x, min.y});
  Anchor(LeftSafeZoneRT, {0, min.y}, {min.x, max.y});
  Anchor(RightSafeZoneRT, {max.x, min.y}, {1, max.y});
}

void SafeAreaHelper::OnCreated() {
  watch->helpers.emplace_back(this);
  if (!safeAreaTransform) safeAreaTransform = node().Find("SafeArea");
}

void SafeAreaHelper::OnDestroyed() {
  // Drops helpers that are already gone along with this one. If this was the front one, the next
  // oldest takes over the watching.
  std::erase_if(watch->helpers,
                [this](SafeAreaHelper* helper) { return !helper || helper == this; });
}

// What is watched changes only with the window, or the device.
double SafeAreaHelper::IdleSeconds() const {
  if (watch->helpers.front() != this) return Time::kForever;
  // Must compare the same values as Update does, or a change could go by while the helper is idle.
  const bool same = OnMobile() ? watch->lastOrientation == Screen::CurrentRotation() &&
                                     watch->lastSafeArea == GetSafeArea()
                               : watch->lastResolution == Screen::Size();
  return same ? Time::kForever : 0;
}

void SafeAreaHelper::Update() {
  // The list holds at least this helper from OnCreated until OnDestroyed, so there is a front one
  // to compare with.
  if (watch->helpers.front() != this) return;
  if (!OnMobile()) return WatchResolution();
  WatchOrientation();
  WatchSafeArea();
}

}  // namespace quillet
