#pragma once

#include "menus/tutorials/TutorialComponent.h"

namespace quillet {

// A component that comes and goes by fading one element while it scales another.
class TutorialComponent_Animated : public TutorialComponent {
 public:
  float AnimationTime = 0.5f;
  float Animation_Delay = 0;  // before it comes in; it never waits to leave
  bool AnimateAlpha = true;
  bool AnimateScale = true;

  virtual bool AnimateAlpha_Start() const { return AnimateAlpha; }
  virtual bool AnimateAlpha_End() const { return AnimateAlpha; }
  virtual bool AnimateScale_Start() const { return AnimateScale; }
  virtual bool AnimateScale_End() const { return AnimateScale; }
  float AnimTime() const override { return AnimationTime; }
  float AnimationDelay() const override { return _animDelay; }

  void EndComponent(Action afterAnimationCallback) override;
  void TutorialFinishedAfterAnimations() override { RestoreLook(); }

 protected:
  virtual CanvasGroup& Faded() const = 0;
  virtual Node& Scaled() const = 0;

  // Notes how the elements look, which is where Enter takes them.
  void Prepare();
  void Conceal();
  void RestoreLook();
  void Enter(Action entered);
  void Exit(Action left);

 private:
  float _animDelay = 0;
  float Initial_Alpha = 1;
  Vec2 Initial_Scale{1, 1};
};

// One that also swells and shrinks while it is shown.
class TutorialComponent_Giggling : public TutorialComponent_Animated {
 public:
  bool _UseGiggle = true;
  float GiggleDelta = 0.1f;
  float GiggleTime = 0.5f;

  virtual bool UseGiggle() const { return _UseGiggle; }
  void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;

 private:
  Routine Giggle();
};

}  // namespace quillet
