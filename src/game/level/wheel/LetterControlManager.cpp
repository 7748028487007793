/*
 * Fills the wheel with a session's letters, opens it and shuffles it. Opening and shuffling both
 * animate through Spread, which drives the radius, the angle and the letters' alpha from one
 * progress value. CanDrag is off while either runs, so no trace can begin on moving letters.
 */
#include "game/level/wheel/LetterControlManager.h"

#include <fmt/core.h>

#include "game/level/LevelSession.h"
#include "game/level/LevelTheme.h"
#include "platform/engine/Random.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Image.h"

namespace quillet {

void LetterControlManager::OnEnabled() {
  GEvent_LetterControlManager_Initialize::RegisterWhileEnabled(this,
                                                               &LetterControlManager::Initialize);
}

void LetterControlManager::Initialize(const GEvent_LetterControlManager_Initialize& event) {
  SingleLetter::CanDrag = false;
  opened_ = false;
  myImage->SetColor(LevelTheme::Current().emptyCell);
  currentSession = event.session;
  // Read before Open starts, because Spread overwrites the layout's factor with a share of this
  // one.
  initial_RL_RadiusFactor = RadialLayout->relativeRadiusFactor;
  usedLetters.clear();
  for (std::string& character : Unicode::Characters(currentSession->MainWord_Shuffled)) {
    usedLetters.emplace_back(GiveMeLetter())->Initialize(std::move(character));
  }
  StartRoutine(Open());
}

Routine LetterControlManager::Open() {
  co_await Tween(anim_duration, [this](float t) { Spread(t); });
  opened_ = true;
  // If the game has already ended, the wheel still opens but its letters stay locked.
  if (!currentSession->IsGameEnded()) SingleLetter::CanDrag = true;
}

void LetterControlManager::ShuffleLetters() {
  if (SingleLetter::draggin || !SingleLetter::CanDrag) return;
  // This also serves as the lock against a second shuffle, which the test above would turn away.
  SingleLetter::CanDrag = false;
  StartRoutine(Shuffle());
}

Routine LetterControlManager::Shuffle() {
  co_await Tween(anim_duration, [this](float t) { Spread(1 - t); });
  // The order changes while the letters are together in the centre, where the swap does not show.
  ReorderLetters();
  co_await Tween(anim_duration, [this](float t) { Spread(t); });
  // Full alpha is set outright, whatever value the curve ends on.
  LaunchChangeAlphaEvent(1);
  SingleLetter::CanDrag = true;
}

void LetterControlManager::ReorderLetters() {
  const Node& letters = RadialLayout->node();
  // Only the siblings on the node move; usedLetters keeps its order.
  for (int i = 1; i < static_cast<int>(letters.ChildCount()); ++i) {
    if (letters.Child(i).ActiveSelf()) letters.Child(i).SetSiblingIndex(Random::Range(0, i + 1));
  }
}

void LetterControlManager::Spread(float progress) {
  // With a resting factor of 0.75, progress 0.5 gives 0.375 and 180 degrees. Both must be set
  // before CalculateRadial, which reads them.
  RadialLayout->relativeRadiusFactor = progress * initial_RL_RadiusFactor;
  RadialLayout->startAngle = progress * 360;
  RadialLayout->CalculateRadial();
  LaunchChangeAlphaEvent(AlphaDropOff_Shuffle(progress));
}

void LetterControlManager::LaunchChangeAlphaEvent(float alpha) {
  GEvent_Letter_OrderSingleLetterChangeAlpha{.alpha = alpha}.FireEvent(
      fmt::format("Letters: Ordering Letters to Change Alpha To: {}", alpha));
}

}  // namespace quillet
