#pragma once

#include <functional>
#include <string>

#include "foundation/events/ControllerEvents.h"
#include "foundation/events/DataEvents.h"
#include "game/level/LetterData.h"
#include "game/level/LevelTheme.h"
#include "platform/ui/Pointer.h"

namespace quillet {

class Animator;
class Image;
class LayoutElement;
class ParticleSystem;
class Text;

// One cell of the grid or of the word list. It keeps a copy of its letter up to date, but shows a
// change only when told to, so that a flying letter or a bee can arrive first.
class UILetter : public Component, public PressHandler {
 public:
  static constexpr float ROCKET_DELAY = 0.3f;  // between the letters of one hint

  Ref<Image> myImage;
  Ref<Text> myText;
  Ref<Node> CoinObj;
  Ref<Animator> hintImage;            // its clips must call ShowHintLetter; also marks a chest
  Ref<Animator> SelectionHightlight;  // while the bullseye waits for a pick
  Ref<Animator> LetterAnimator;
  Ref<Animator> TemplateAnimator;
  Ref<LayoutElement> layoutElement;
  int WordIndexBeeHint = -1;  // the word whose bee is flying here
  LetterData MyData;

  // With `debug`, the cell shows as found whatever its state.
  void Initialize(LetterData myData, bool debug = false);
  // Shows the letter's state. The letters of one hint open one after another, by their index.
  void UpdateLetter(const std::string& HintType = {}, int index = 0,
                    const std::function<void(int)>& callback = nullptr);
  void ActiveHighlight(bool Active);
  void FireOneCoin();
  void ShowHintLetter();

  void OnPointerClick(const PointerEvent&) override;
  void OnEnabled() override;
  void OnDisabled() override { deactiveHighlightCor.Stop(); }

 private:
  bool Is(const LetterData& letter) const { return letter.LetterID() == MyData.LetterID(); }
  const IntVector* IDIn(const WordData& word) const;
  void Paint(LetterState state);
  void Reveal(bool byRocket);
  void Later(float seconds, Action action);

  void OnWordCorrect(const GEvent_Data_WordIsCorrect& event);
  void OnWordWrong(const GEVent_Data_WordIsWrong& event);
  void OnHintGiven(const GEvent_Data_HintGiven& event);
  void OnStatusChanged(const GEvent_Data_OnLetterStatusChanged& event);
  void OnBullseye(const GEvent_Bullseye_Button_Clicked& event);

  LevelTheme theme_;
  LetterState shown_ = LetterState::Hidden;
  bool DebugMode = false;
  bool CoinOnNextUpdate = false;
  RoutineHandle deactiveHighlightCor;
};

// What the cell's clips call.
class InnerLetter : public Component {
 public:
  Ref<ParticleSystem> myParticleSystem;
  Ref<UILetter> uiLetter;

  void LaunchParticles(int amount);
  void LauncheParticles_finish(int amount);  // and hides the emitter afterwards
  void ShowHintLetter() { uiLetter->ShowHintLetter(); }
};

}  // namespace quillet
