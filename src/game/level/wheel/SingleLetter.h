#pragma once

#include <string>
#include <vector>

#include "foundation/events/LetterEvents.h"
#include "platform/ui/Pointer.h"

namespace quillet {

class Animator;
class CanvasGroup;
class Image;
class Text;

// One letter of the wheel. All of them share one trace, which only grows until the finger lifts,
// and announce each of its steps on the event bus.
class SingleLetter : public Component, public PressHandler, public HoverHandler {
 public:
  using Letters = std::vector<Ref<SingleLetter>>;

  static inline PerRun<Letters> clickedLetters;  // the trace
  static inline PerRun<bool> draggin;
  static inline PerRun<bool> CanDrag{true};
  // The letter that the pointer is on, but not yet near enough to the centre of.
  static inline PerRun<Ref<SingleLetter>> HoverOver;

  Ref<Image> myImage;
  Ref<Text> myText;
  Ref<CanvasGroup> myCG;
  Ref<Animator> CoverAnimator;  // its boolean "select" holds while the letter is in the trace
  // A second hit area, which faces the last letter of the trace and needs no aim.
  Ref<Node> Rotator;
  Ref<CanvasGroup> RotatorCG;
  float RadialPointerEnterOffset = 1;
  std::string myChar;

  static std::string Spell(const Letters& letters);
  static void SetLetter(SingleLetter& letter);
  static bool LetterIsClicked(const SingleLetter& letter);
  static void ClearLetters();
  static void OnUp();

  void Initialize(std::string character);
  bool CheckRadius(Vec2 pointer) const;
  void OnPointerEnter_ForRotator();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;
  double IdleSeconds() const override { return draggin ? 0 : Time::kForever; }

 protected:
  static void CancelTrace();
  void FollowPointer();
  bool LeadsTheTrace() const { return !clickedLetters->empty() && clickedLetters->front() == this; }
  void pointerEnterWhileDraggin(Vec2 pointer);

 private:
  bool MayJoin() const { return CanDrag && draggin && !LetterIsClicked(*this); }
  void Join();
  void FaceRotatorTo(Vec2 worldPoint);
  void SetRotatorLive(bool live);
  void OnLetterSet(const GEvent_Letter_OnLetterSet& event);
  void OnTraceEnded();
  void Unmark();
};

// Sits on a letter's rotator, and passes the chosen pointer events on to the letter.
class RotatorForwarder : public Component, public PressHandler, public HoverHandler {
 public:
  bool Click = false;
  bool Down = false;
  bool Up = false;
  bool Enter = false;
  Ref<SingleLetter> myLetter;

  void OnPointerClick(const PointerEvent& event) override {
    if (Click) myLetter->OnPointerClick(event);
  }
  void OnPointerDown(const PointerEvent& event) override {
    if (Down) myLetter->OnPointerDown(event);
  }
  void OnPointerUp(const PointerEvent& event) override {
    if (Up) myLetter->OnPointerUp(event);
  }
  void OnPointerEnter(const PointerEvent&) override {
    if (Enter) myLetter->OnPointerEnter_ForRotator();
  }
};

}  // namespace quillet
