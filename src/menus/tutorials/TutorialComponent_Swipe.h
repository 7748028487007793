#pragma once

#include <span>

#include "game/level/WordData.h"
#include "menus/tutorials/TutorialComponent_Arrow.h"
#include "platform/engine/PerRun.h"

namespace quillet {

class LevelSession;
class LocalizationText;
class Polyline;
class SingleLetter;
class TutorialComponent_Label;
struct GEvent_Data_WordIsCorrect;

// The hand of the first level. It traces each word that is still to be found over the wheel, and
// ends its tutorial after the last. It never reports its start.
class TutorialComponent_Swipe : public TutorialComponent_Arrow {
 public:
  // The only word that the level accepts while the tutorial runs.
  static inline PerRun<WordData> CurrentWord;

  Ref<TutorialComponent_Label> LabelComponent;
  Ref<LocalizationText> textComponent;  // its key takes the word as an argument
  Ref<Polyline> lines;

  static Vec2 GetCatmullRomPosition(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
  // The index `relative` away from `pos`, or `pos` itself if there is none.
  static int GetPos(int pos, int relative, std::span<const Vec2> positions);

  void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
  void LateUpdate() override;

 private:
  size_t StopCount() const override { return letters.size(); }
  Vec2 StopAt(size_t index) const override { return letters[index]; }

  static bool ChooseWord(const LevelSession& session);
  void GetNextWord(const GEvent_Data_WordIsCorrect& info);
  void Finish();
  void ShowWord();
  void WriteText();
  void UpdateLetters();
  void DrawLine();

  std::vector<Ref<SingleLetter>> spelling_;  // the wheel's letters, in the word's order
  std::vector<Vec2> letters;                 // their world positions
  RoutineHandle pause_;
};

}  // namespace quillet
