#pragma once

#include "menus/tutorials/TutorialPosition.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Canvas.h"

namespace quillet {

class Graphic;
class Tutorial;

// One part of a tutorial. It reports when it has come in and when it has left, and moves in scaled
// time.
class TutorialComponent : public Component {
 public:
  Signal<> OnComponentStarted, ComponentStartedEvent;
  Signal<> OnComponentEnded, ComponentEndedEvent;

  virtual void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) = 0;
  virtual void TutorialStartedAfterAnimations() {}
  virtual void EndComponent(Action afterAnimationCallback) { ReportEnd(afterAnimationCallback); }
  virtual void TutorialFinishedAfterAnimations() {}

  bool IsAnimating() const;
  virtual float AnimTime() const { return 0; }
  virtual float AnimationDelay() const { return 0; }

  // These finish at once for a target that is already being animated, and on an inactive node.
  void LerpAlphaColor(Graphic& target, float initial, float destination, Action OnFinish);
  void LerpAlphaColor(CanvasGroup& target, float initial, float destination, Action OnFinish);
  void LerpScale(Node& target, Vec2 initial, Vec2 destination, Action OnFinish);
  void WaitFor(float time, Action act) { StartRoutine(After(Seconds(time), std::move(act))); }
  void WaitFrame(Action act) { StartRoutine(After(NextFrame(), std::move(act))); }

  Canvas* GetRootCanvas() const { return GetRootCanvasOf(node()); }
  static Canvas* GetRootCanvasOf(const Node& g) { return Canvas::RootOf(g); }
  // The target's place, as a world position on this component's canvas.
  Vec2 GiveMeCorrectPosition(const TutorialPosition& tut) const;

  void OnDisabled() override;

 protected:
  void ReportStart(const Action& callback);
  void ReportEnd(const Action& callback);
  // The player's wish to go on, which counts only while the tutorial stands still.
  static void RequestFinish(Tutorial* tutorial);

 private:
  using Targets = std::vector<const Object*>;
  using Pose = std::function<void(float progress)>;

  void StartLerp(Targets& busy, const Object& target, Pose pose, Action OnFinish);
  Routine RunLerp(Targets* busy, const Object* target, Pose pose, Action OnFinish);

  Targets GraphicsBeingAnimated;
  Targets CGBeingAnimated;
  Targets RTBeingAnimated;
};

}  // namespace quillet
