/*
 * Builds a word out of pointer events on the letters of the wheel. A press starts the shared
 * trace, and entering further letters adds to it, either near their centre or through their
 * rotator. The letter that was first in the trace watches the pointer each frame and ends the
 * trace when it is released. The trace, the drag flag and the hovered letter are static, so all
 * letters see the same state, and the steps are announced by events that the letters themselves
 * also listen to.
 */
#include "game/level/wheel/SingleLetter.h"

#include "foundation/utils/Extensions.h"
#include "game/level/LevelTheme.h"
#include "platform/engine/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "ui/PopUps/PopUp_Template.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {

std::string SingleLetter::Spell(const Letters& letters) {
  std::string word;
  for (const Ref<SingleLetter>& letter : letters) word += letter->myChar;
  return word;
}

void SingleLetter::SetLetter(SingleLetter& letter) {
  // The letter is added before the event, so listeners see a trace that includes it. The sound
  // follows the new length: the third letter plays SelectLetter_3.
  clickedLetters->emplace_back(letter);
  GEvent_Letter_OnLetterSet{.clickedLetters = &*clickedLetters, .LetterSet = &letter}.FireEvent(
      "Letters: a Letter has been set");
  SoundSystem::Play("SelectLetter_" + std::to_string(clickedLetters->size()));
}

bool SingleLetter::LetterIsClicked(const SingleLetter& letter) {
  return Contains(*clickedLetters, &letter);
}

void SingleLetter::ClearLetters() {
  clickedLetters->clear();
  draggin = false;
  GEvent_Letter_OnLettersClear{}.FireEvent("Letters: Letters has been clear");
}

void SingleLetter::OnUp() {
  if (!CanDrag) return;
  HoverOver = nullptr;
  // A listener that fails must not leave the trace open, to be submitted again every frame.
  Guarded([] {
    // Listeners get the trace still filled, as they need its letters; it is cleared only
    // afterwards.
    GEvent_Letter_OnUp{.clickedLetters = &*clickedLetters}.FireEvent(
        "Letters: Letter Drag has ended");
  });
  ClearLetters();
}

void SingleLetter::CancelTrace() {
  HoverOver = nullptr;
  // The reverse of the order in OnUp: the trace is emptied first, so listeners still hear that the
  // drag has ended but find no word in it.
  ClearLetters();
  GEvent_Letter_OnUp{.clickedLetters = &*clickedLetters}.FireEvent(
      "Letters: Letter Drag has ended");
}

void SingleLetter::Initialize(std::string character) {
  myChar = std::move(character);
  myImage->SetColor(LevelTheme::Current().tile);
  myText->SetText(myChar);
  Unmark();
  SetRotatorLive(false);
  Rotator->SetRotation(0);
  // The wheel places its letters after this call, so the direction to the centre is not known yet.
  StartRoutine(After(EndOfFrame(), [this] { FaceRotatorTo(node().Parent()->WorldPosition()); }));
}

// The width is in canvas units and the distance in pixels; RadialPointerEnterOffset makes up for
// it.
bool SingleLetter::CheckRadius(Vec2 pointer) const {
  // A letter 100 wide with an offset of 1 accepts a pointer up to 50 from its centre, the limit
  // included.
  return Distance(pointer, Stage::ScreenPosition(node())) <=
         node().Size().x / 2 * RadialPointerEnterOffset;
}

void SingleLetter::OnPointerDown(const PointerEvent& event) {
  if (!CanDrag) return;
  draggin = true;
  // Pressing a letter that is already in the trace adds nothing and sends no event.
  if (LetterIsClicked(*this)) return;
  Join();
  GEvent_Letter_OnDown{.clickedLetters = &*clickedLetters, .mousePos = event.position}.FireEvent(
      "Letters: A Letter has been clicked");
}

void SingleLetter::OnPointerEnter(const PointerEvent& event) {
  if (!MayJoin()) return;
  // Remembered even if the pointer is still too far from the centre; FollowPointer then tests the
  // distance again each frame.
  HoverOver = this;
  if (CheckRadius(event.position)) pointerEnterWhileDraggin(event.position);
}

void SingleLetter::OnPointerExit(const PointerEvent&) {
  // The pointer may enter the next letter before it leaves this one, and the next one's claim must
  // then stay.
  if (*HoverOver == this) HoverOver = nullptr;
}

void SingleLetter::OnPointerEnter_ForRotator() {
  // No distance test here: touching the rotator is enough to join.
  if (MayJoin()) pointerEnterWhileDraggin(Input::PrimaryPosition());
}

void SingleLetter::pointerEnterWhileDraggin(Vec2 pointer) {
  Join();
  HoverOver = nullptr;
  GEvent_Letter_OnEnter{.clickedLetters = &*clickedLetters, .mousePos = pointer}.FireEvent(
      "Letters: A Letter has been entered");
}

void SingleLetter::Join() {
  SetLetter(*this);
  myText->SetColor(LevelTheme::Current().markedText);
}

void SingleLetter::OnEnabled() {
  GEvent_Letter_OnLetterSet::RegisterWhileEnabled(this, &SingleLetter::OnLetterSet);
  GEvent_Letter_OnLettersClear::RegisterWhileEnabled(this, &SingleLetter::Unmark);
  GEvent_Letter_OnUp::RegisterWhileEnabled(this, &SingleLetter::OnTraceEnded);
  GEvent_Letter_OrderSingleLetterChangeAlpha::RegisterWhileEnabled(
      this, [this](const auto& event) { myCG->SetAlpha(event.alpha); });
}

// The trace is static, and would otherwise outlive its scene and jam the next wheel.
void SingleLetter::OnDisabled() {
  // Only a letter that is part of the trace clears it; disabling any other leaves the trace alone.
  if (LetterIsClicked(*this)) ClearLetters();
}

void SingleLetter::Update() {
  if (!draggin) return;
  // The first letter to notice the pop-up cancels for all, since that turns draggin off and the
  // rest return at the test above.
  if (PopUp_Template::IsAnyPopUpActive()) return CancelTrace();
  FollowPointer();
}

void SingleLetter::FollowPointer() {
  const Vec2 pointer = Input::PrimaryPosition();
  // Each letter runs this, but only the first in the trace may report, so a release is submitted
  // once and the line gets one update per frame.
  if (LeadsTheTrace()) {
    // Not PrimaryReleased: a release during a pause would be missed.
    if (!Input::PrimaryHeld()) return OnUp();
    GEvent_Letter_OnUpdate{.clickedLetters = &*clickedLetters, .mousePos = pointer}.FireEvent(
        "Letters: Update (For Drawing Line purposes");
  }
  if (*HoverOver == this && CheckRadius(pointer)) pointerEnterWhileDraggin(pointer);
}

void SingleLetter::FaceRotatorTo(Vec2 worldPoint) {
  Rotator->SetWorldRotation((worldPoint - Rotator->WorldPosition()).Degrees());
}

void SingleLetter::SetRotatorLive(bool live) {
  RotatorCG->SetBlocksHits(live);
  RotatorCG->interactable = live;
}

void SingleLetter::OnLetterSet(const GEvent_Letter_OnLetterSet& event) {
  // Without a letter there is nothing to mark or to face.
  if (!event.LetterSet) return;
  if (event.LetterSet == this) return CoverAnimator->SetBool("select", true);
  // The other letters open their rotators and turn them to the newest one. Those already in the
  // trace do so too, but MayJoin keeps them from joining twice.
  SetRotatorLive(true);
  FaceRotatorTo(event.LetterSet->node().WorldPosition());
}

void SingleLetter::OnTraceEnded() {
  SetRotatorLive(false);
  CoverAnimator->SetBool("select", false);
}

void SingleLetter::Unmark() { myText->SetColor(LevelTheme::Current().unmarkedText); }

}  // namespace quillet
