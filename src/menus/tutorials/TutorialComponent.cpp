/*
 * Gives tutorial components their timed fades and scalings, their position conversion and their
 * reports. Each lerp enters its target in a busy list for as long as it runs, delay included, and
 * IsAnimating reads those lists, which is how a tutorial knows when it may begin its exit. WaitFor
 * and WaitFrame leave no entry there.
 */
#include "menus/tutorials/TutorialComponent.h"

#include "foundation/utils/Extensions.h"
#include "menus/tutorials/Tutorial.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Graphic.h"

namespace quillet {
namespace {

bool InWorldSpace(const Canvas* canvas) {
  return !canvas || canvas->GetSpace() != Canvas::Space::kOverlay;
}

template <class Faded>
auto FadeOf(Faded& target, float from, float to) {
  return [target = Ref(target), from, to](float t) { target->SetAlpha(Lerp(from, to, t)); };
}

}  // namespace

bool TutorialComponent::IsAnimating() const {
  return !GraphicsBeingAnimated.empty() || !CGBeingAnimated.empty() || !RTBeingAnimated.empty();
}

void TutorialComponent::LerpAlphaColor(Graphic& target, float initial, float destination,
                                       Action OnFinish) {
  StartLerp(GraphicsBeingAnimated, target, FadeOf(target, initial, destination),
            std::move(OnFinish));
}

void TutorialComponent::LerpAlphaColor(CanvasGroup& target, float initial, float destination,
                                       Action OnFinish) {
  StartLerp(CGBeingAnimated, target, FadeOf(target, initial, destination), std::move(OnFinish));
}

void TutorialComponent::LerpScale(Node& target, Vec2 initial, Vec2 destination, Action OnFinish) {
  const auto pose = [scaled = Ref(target), initial, destination](float t) {
    scaled->SetScale(Lerp(initial, destination, t));
  };
  StartLerp(RTBeingAnimated, target, pose, std::move(OnFinish));
}

void TutorialComponent::StartLerp(Targets& busy, const Object& target, Pose pose, Action OnFinish) {
  // The callback runs even when no lerp starts, because callers count on it to complete their
  // reports.
  if (Contains(busy, &target) || !node().ActiveInHierarchy()) return CallOnce(OnFinish);
  StartRoutine(RunLerp(&busy, &target, std::move(pose), std::move(OnFinish)));
}

Routine TutorialComponent::RunLerp(Targets* busy, const Object* target, Pose pose,
                                   Action OnFinish) {
  busy->push_back(target);
  // Applied before the delay, so the target waits in its initial look.
  pose(0);
  if (AnimationDelay() > 0) co_await Seconds(AnimationDelay());
  co_await Tween(AnimTime(), std::ref(pose));
  // Removed before the callback, which may start a new lerp on the same target or check whether
  // the tutorial still animates.
  std::erase(*busy, target);
  CallOnce(OnFinish);
}

Vec2 TutorialComponent::GiveMeCorrectPosition(const TutorialPosition& tut) const {
  if (!tut.ImSet()) return tut.GetPos();
  const Vec2 position = tut.gameObject()->WorldPosition();
  // A world object shown on an overlay canvas gives true here and false for the own canvas, so its
  // position goes through WorldToScreen. When both sides agree, it is returned as it is.
  const bool fromWorld = !tut.IsUI() || InWorldSpace(GetRootCanvasOf(*tut.gameObject()));
  if (fromWorld == InWorldSpace(GetRootCanvas())) return position;
  return fromWorld ? Camera::WorldToScreen(position) : Camera::ScreenToWorld(position);
}

void TutorialComponent::OnDisabled() {
  StopAllRoutines();
  // A stopped lerp never reaches its own erase. An entry left behind would keep the tutorial
  // animating for good and make later lerps on that target finish at once.
  GraphicsBeingAnimated.clear();
  CGBeingAnimated.clear();
  RTBeingAnimated.clear();
}

void TutorialComponent::ReportStart(const Action& callback) {
  OnComponentStarted.Fire();
  ComponentStartedEvent.Fire();
  // Last, because the final report of a round moves the whole tutorial on.
  if (callback) callback();
}

void TutorialComponent::ReportEnd(const Action& callback) {
  OnComponentEnded.Fire();
  ComponentEndedEvent.Fire();
  if (callback) callback();
}

void TutorialComponent::RequestFinish(Tutorial* tutorial) {
  if (tutorial && tutorial->isActive() && !tutorial->isAnimating()) tutorial->FinishTutorial();
}

}  // namespace quillet
