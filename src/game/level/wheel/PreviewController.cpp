/*
 * Shows the traced word and plays out the verdict on it. A new letter resets the box and respells
 * the word from the whole trace; a verdict goes to React, which plays a state and clears the text
 * after a delay. That delayed clearing is held in a single handle, so a new letter or a newer
 * verdict cancels it. Good words also send out an event with this node as the starting point for
 * their letters.
 */
#include "game/level/wheel/PreviewController.h"

#include "foundation/events/ControllerEvents.h"
#include "game/level/LevelTheme.h"
#include "game/level/wheel/SingleLetter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

constexpr float kCorrectSeconds = 0.4f;
constexpr float kWrongSeconds = 0.7f;
// The pause passes before the letters are sent. The flight time below only travels with the event
// and is not waited for here.
constexpr float kHiddenPause = 0.2f;
constexpr float kHiddenFlightSeconds = 0.2f;

}  // namespace

void PreviewController::OnEnabled() {
  SetPreviewText("");
  GEvent_Letter_OnLetterSet::RegisterWhileEnabled(this, &PreviewController::OnLetterSet);
  GEvent_Data_WordIsCorrect::RegisterWhileEnabled(this, &PreviewController::OnCorrect);
  GEVent_Data_WordIsWrong::RegisterWhileEnabled(this, &PreviewController::OnWrong);
  GEvent_Data_WordIsHidden::RegisterWhileEnabled(this, &PreviewController::OnHidden);
}

void PreviewController::OnLetterSet(const GEvent_Letter_OnLetterSet& event) {
  // Must come first: a clearing still pending from the last word would otherwise wipe the new
  // letters.
  StopAfterAnim();
  const LevelTheme theme = LevelTheme::Current();
  myImage->SetColor(theme.tile);
  PreviewText->SetColor(theme.markedText);
  SetPreviewText(SingleLetter::Spell(*event.clickedLetters));
}

void PreviewController::OnCorrect(const GEvent_Data_WordIsCorrect& event) {
  SoundSystem::Play("CorrectWord");
  GEvent_Controller_PreviewController_WordCorrect{.session = event.session,
                                                  .wordIndex = event.wordIndex,
                                                  .correctWord = event.correctWord,
                                                  .isLastWord = event.isLastWord,
                                                  .PreviewTransform = node(),
                                                  .color = LevelTheme::Current().tile,
                                                  .Rocket_Delay = event.Rocket_Delay}
      .FireEvent("Preview Controller: Adding preview Position");
  // Comes after the event, so the text is still in the box when the listeners are told of its
  // position.
  React("OnCorrectAnim", kCorrectSeconds);
}

void PreviewController::OnWrong() {
  SoundSystem::Play("WrongWord");
  React("OnWrongAnim", kWrongSeconds);
}

void PreviewController::OnHidden(const GEvent_Data_WordIsHidden& event) {
  // A hidden word found before counts as wrong: it gets the wrong sound and state, and no letters
  // fly.
  if (event.isRepeated) return OnWrong();
  SoundSystem::Play("HiddenWord");
  StartRoutine(SendHiddenWord(event.session, event.word));
}

// The session and the word are taken by value because the routine goes on after the event that
// carried them is gone.
Routine PreviewController::SendHiddenWord(std::shared_ptr<LevelSession> session, std::string word) {
  co_await Seconds(kHiddenPause);
  GEvent_Controller_UILetterController_WordHidden{.session = session,
                                                  .word = word,
                                                  .color = LevelTheme::Current().tile,
                                                  .PreviewTransform = node(),
                                                  .TargetTransform = _targetTransform,
                                                  .keys_AnimationTime = kHiddenFlightSeconds}
      .FireEvent("Letter Controller: Adding Letters Positions");
  // The second event goes out as the text clears, 0.4 seconds after the letters were sent and so
  // about 0.6 after the verdict.
  React("OnCorrectAnim", kCorrectSeconds,
        [] { GEvent_Data_OnHiddenAdded{}.FireEvent("Data: Hidden add operation"); });
}

void PreviewController::SetPreviewText(const std::string& text) {
  // Empty text is what hides the box, so clearing the word and hiding it are one step.
  PreviewGO->SetActive(!text.empty());
  PreviewText->SetText(text);
}

void PreviewController::React(const char* state, float seconds, Action then) {
  // Each reaction starts from the resting state, with the previous one's clearing cancelled.
  StopAfterAnim();
  myAnim->Play(state);
  afterAnimCor = StartRoutine(After(Seconds(seconds), [this, then = std::move(then)] {
    SetPreviewText("");
    // Runs after the text is cleared, and only if the wait was not stopped; stopping it drops
    // both.
    if (then) then();
  }));
}

void PreviewController::StopAfterAnim() {
  afterAnimCor.Stop();
  // The node is switched on before the state is played, so the box returns to rest from whatever
  // the last state left.
  myAnim->node().SetActive(true);
  myAnim->Play("Normal");
}

}  // namespace quillet
