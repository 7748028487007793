/*
 * Turns a change of screen size into an announcement of the size and, if the orientation differs
 * too, of the orientation. Update notices the change and calls Fire, which ends in
 * UpdateScreenMode. The rotation asked of the system depends on values shared for the whole run,
 * which InitializeResChecker fills, so it must come before the calls that lock and unlock.
 */
#include "ui/toolkit/ResolutionChecker.h"

#include "foundation/events/ResolutionEvents.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Log.h"
#include "platform/engine/Record.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "platform/ui/Layout.h"

namespace quillet {
namespace {

PerRun<Orientation> defaultOrientation;
PerRun<bool> DeviceAutoRotate;
PerRun<Screen::RotationRequest> initialRotations;

void AllowOnly(Orientation orientation) {
  // Both ways up of the chosen orientation stay allowed, so a half turn of the device still works.
  Screen::RotationRequest& request = Screen::RequestedRotation();
  request.portrait = request.portraitUpsideDown = orientation == Orientation::Portrait;
  request.landscapeLeft = request.landscapeRight = orientation == Orientation::Landscape;
}

Orientation DecideOrientation() {
  // With auto-rotation off the shape of the screen is ignored: a wide screen still counts as
  // portrait when that is the default.
  if (!DeviceAutoRotate) return defaultOrientation;
  return Screen::IsLandscape() ? Orientation::Landscape : Orientation::Portrait;
}

}  // namespace

void ResolutionChecker::InitializeResChecker(Orientation fixed) {
  Screen::RequestedRotation().rotation = Screen::Rotation::kAutomatic;
  // Copied after the switch to automatic, so that an unlock restores that as well, and before
  // UnlockScreenRotation can narrow the flags.
  initialRotations = Screen::RequestedRotation();
  defaultOrientation = fixed;
  DeviceAutoRotate = DeviceAutoRotationIsOn();
  UnlockScreenRotation();
  // A game that starts on a wide screen would otherwise stay in portrait until the size changes.
  if (!isInstanceNull()) i()->UpdateScreenMode();
}

bool ResolutionChecker::DeviceAutoRotationIsOn() {
  const Device* device = FindService<Device>();
  // With no device service the screen counts as free to turn.
  return !device || device->AutoRotates();
}

void ResolutionChecker::UnlockScreenRotation() {
  if (!DeviceAutoRotate) return AllowOnly(defaultOrientation);
  Screen::RequestedRotation() = *initialRotations;
}

void ResolutionChecker::LockScreenRotation() {
  if (!DeviceAutoRotate) return AllowOnly(Orientation::Portrait);
  AllowOnly(Screen::IsLandscape() ? Orientation::Landscape : *defaultOrientation);
}

void ResolutionChecker::OnCreated() {
  ClaimIfEmpty();
  if (!AvoidFirstCheck) Fire();
}

void ResolutionChecker::Update() {
  // The exchange stores the new size and yields the old one, so one change fires once.
  if (std::exchange(seen_, Screen::Size()) != Screen::Size()) Fire();
}

void ResolutionChecker::Fire() {
  if (i() != this) return;
  Trace::Log("Cambio de Resolución detectado...");
  Trace::Log("Lanzando OnScreenResolutionChanged");
  OnScreenResolutionChanged->Fire();
  GEvent_Resolution_ScreenResolutionChanged{}.FireEvent(
      "ResolutionChecker: Screen Resolution Changed ");
  UpdateScreenMode();
}

void ResolutionChecker::UpdateScreenMode() {
  Trace::Log("...comprobando Orientación");
  const Orientation orientation = DecideOrientation();
  if (orientation == *ScreenOrientation) return Trace::Log("No Ocurrió cambio de Orientación");
  Trace::Log("Se cambio la Orientación");
  // Stored before anything is announced, so that listeners read the new value and a nested call
  // with the same outcome stops at the check above.
  ScreenOrientation = orientation;

  Trace::Log("Lanzando OnScreenModeChanged");
  GEvent_Resolution_OrientationChanged{.NewOrientation = orientation}.FireEvent(
      "ResolutionChecker: Screen Orientation Changed to " + EnumName(orientation));
  OnOrientationChanged->Fire(orientation);
  // Must stay between the two announcements: listeners to the second one count on a finished
  // layout.
  Layout::ForceAll();
  Trace::Log("Lanzando OnAfterScreenModeChanged");
  GEvent_Resolution_OrientationChanged_After{.NewOrientation = orientation}.FireEvent(
      "ResolutionChecker: (after) Screen Orientation Changed to " + EnumName(orientation));
  OnAfterScreenModeChanged->Fire(orientation);
}

}  // namespace quillet
