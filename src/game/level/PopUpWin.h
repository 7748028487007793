#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class Animator;
class CanvasGroup;
class FadePopUp;
class StreakMarkerPanel;

// Celebrates a won level: it sends experience to the rank bar and, once the win streak is unlocked,
// advances that. It closes at a tap, or by itself after a few seconds.
class PopUpWin : public AdvancedPopUp {
 public:
  Ref<FadePopUp> _fadePopUp;     // optional
  Ref<CanvasGroup> contentCG;    // optional: all but its curtain
  Ref<CanvasGroup> landscapeCG;  // optional: its copy of the landscape, in the curtain
  float _timeToFade = 0.5f;
  Ref<Animator> _animator;  // with the states "Show" and "Show_Streak"
  Ref<Node> _endGameParticles;
  Ref<Node> ParticlesOrigin;
  Ref<Node> winTextGO;
  Ref<StreakMarkerPanel> streakMarkerPanel;

  static int levelID();  // of the level that was won; for a replay level, how many have been
  static bool isStreak();

  bool Clickable() const { return clickable_; }
  void ContinueLevelClicked();

  void InitializePopUp() override;
  void ClosePopUp() override;  // without telling the level
  void OnEnabled() override { clickable_ = false; }

 private:
  void Celebrate(const char* clip);
  void SendExperience();
  void FadeAway();
  void Hide();
  Routine FadeAwayOntoTheNextScene();

  bool clickable_ = false;
};

}  // namespace quillet
