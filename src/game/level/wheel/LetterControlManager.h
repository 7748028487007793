#pragma once

#include <memory>

#include "game/level/wheel/SingleLetter.h"
#include "game/level/wheel/UIRadialLayout.h"
#include "platform/engine/Curve.h"
#include "platform/engine/Template.h"

namespace quillet {

// The wheel. It shows the level's letters on a ring, opens, and shuffles them. A shuffle changes
// only the order on the screen, and is not saved.
class LetterControlManager : public Component {
 public:
  Ref<Image> myImage;
  Ref<UIRadialLayout> RadialLayout;
  Pool<SingleLetter> LetterPool;  // its parent is the layout's node
  Curve AlphaDropOff_Shuffle;
  float anim_duration = 0.5f;  // of the opening, and of each half of a shuffle

  const SingleLetter::Letters& UsedLetters() const { return usedLetters; }
  SingleLetter& GiveMeLetter() { return LetterPool.Take(); }
  void ShuffleLetters();
  // The level's letters have spread to their places: the wheel looks as it will while played.
  bool Opened() const { return opened_; }
  static void LaunchChangeAlphaEvent(float alpha);

  void OnEnabled() override;
  void OnFocus(bool) override { RadialLayout->CalculateRadial(); }

 private:
  void Initialize(const GEvent_LetterControlManager_Initialize& event);
  Routine Open();
  Routine Shuffle();
  void ReorderLetters();
  // From 0, all in the centre, to 1, at rest after one whole turn.
  void Spread(float progress);

  float initial_RL_RadiusFactor = 0.75f;
  std::shared_ptr<LevelSession> currentSession;
  SingleLetter::Letters usedLetters;
  bool opened_ = false;
};

}  // namespace quillet
