#pragma once

#include "menus/tutorials/TutorialComponent_Animated.h"

namespace quillet {

// A pointer that slides from one place to another, again and again.
class TutorialComponent_Arrow : public TutorialComponent_Animated {
 public:
  Ref<CanvasGroup> Arrow_CG;
  Ref<Node> Arrow_RT;
  bool CenterPivotWhileEnterAnimation = true;
  bool _UsePointing = true;
  bool AnimateAfterEnterAnimation = true;  // or else it points while it comes in
  float PointingTime = 1;
  bool PingPong = false;  // slides back, in place of jumping
  float PingPong_BackTime = 0.25f;
  float PingPong_BackAlpha = 0.5f;
  TutorialPosition_Animation InitialPos, FinalPos;

  virtual bool UsePointing() const { return _UsePointing; }
  void StartPointing();
  void StopPointing();

  void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
  void EndComponent(Action afterAnimationCallback) override;

 protected:
  // The way, as world positions. It is asked for every frame, so that it may move.
  virtual size_t StopCount() const { return 2; }
  virtual Vec2 StopAt(size_t index) const;

 private:
  CanvasGroup& Faded() const override { return *Arrow_CG; }
  Node& Scaled() const override { return *Arrow_RT; }

  void ComeIn(Action afterAnimationCallback);
  void CentrePivot();
  void RestorePivot();
  Routine Point();
  Routine Slide(size_t from, size_t to, float seconds, Curve curve);

  Vec2 oldPivot = kCentre;
  float oldAlpha = 1;
  RoutineHandle PointingCoroutine;
};

}  // namespace quillet
