#pragma once

#include <deque>

#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"

namespace quillet {

class CanvasGroup;
class Image;
struct Sprite;

// Shows the theme's picture, and cross-fades to a new one through a second image. Changes that come
// during a fade wait their turn.
class BackgroundCanvas : public Component {
 public:
  // What is showing, for the mirrors.
  static inline PerRun<const Sprite*> CurrentBackground;
  static inline PerRun<const Sprite*> CurrentTransitionBackground;
  static inline PerRun<bool> InTransition;
  static inline PerRun<float> TransitionAlpha;

  bool dontDestroyOnLoad = false;  // also refreshes at every entry into the game scene
  bool InstantChange = false;
  bool CopiesLastSprite = false;  // shows what another canvas last picked
  Ref<Image> background;
  Ref<Image> backgroundTransition;
  Ref<CanvasGroup> canvasGroupTransition;
  float transitionDuration = 2;
  bool DoFirstTransition = false;  // the first fade of the run has a duration of its own
  float firstTransitionDuration = 0.5f;

  void ChangeBG();
  // ChangeBG, once there is a theme to ask for and the profile is no longer new.
  void Check();
  bool isInTransition() const { return transitionTo != nullptr; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  const Sprite* GetSprite() const;
  void Show(const Sprite* picture);
  Routine RunTransitions();
  Routine _transitionTo(const Sprite* picture);
  void SetTransitionAlpha(float alpha);

  const Sprite* transitionTo = nullptr;
  std::deque<const Sprite*> queue_;
};

}  // namespace quillet
