/*
 * Decides for each found word whether it earns a praise banner, shows the banner for a second and
 * takes it away. Show filters the events, Deserves counts them, Praise draws a word and a look and
 * starts the timer. Hide then clears both the flag and the counter, so counting towards the next
 * praise starts only once the banner has gone.
 */
#include "game/level/board/MotivationalWords.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/utils/Extensions.h"
#include "menus/tutorials/Tutorial.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

constexpr int kWordsBetweenPraise = 3;
constexpr float kPraiseSeconds = 1;

}  // namespace

// The refill happens only when the round is used up, so the last entry of one round can be the
// first of the next. The original list must not be empty.
std::string MotivationalWords::Deck::Draw() {
  if (left.empty()) {
    left = original;
    Extensions::Shuffle(left);
  }
  std::string top = std::move(left.front());
  left.erase(left.begin());
  return top;
}

void MotivationalWords::OnStart() {
  GEvent_Game_ShowMotivationalWord::RegisterWhileEnabled(this, &MotivationalWords::Show);
}

void MotivationalWords::Show(const GEvent_Game_ShowMotivationalWord& info) {
  // Words turned away here or on the next line never reach Deserves, so they do not count towards
  // the next praise.
  if (Tutorial::IsAnyTutorialActive()) return;
  if (!UseMotivationalWords || info.isLastWord || info.hasChest || active) return;
  if (Deserves(info.isMainWord)) Praise();
}

bool MotivationalWords::Deserves(bool isMainWord) {
  // The exchange runs only when the count is 1 and yields true just once. After a praise the count
  // restarts at 0: the next two plain words make it 1 and 2, and the third reaches 3 and is
  // praised.
  const bool first = ++wordsCounter == 1 && !std::exchange(firstWord, true);
  return first || isMainWord || wordsCounter >= kWordsBetweenPraise;
}

void MotivationalWords::Praise() {
  active = true;
  wordText->SetText(Localization::Translate("<" + words.Draw() + ">"));
  const std::string look = states.Draw();
  Dress(look);
  animator->node().SetActive(true);
  animator->Play(look);
  SoundSystem::Play("SpecialWord");
  StartRoutine(After(Seconds(kPraiseSeconds), [this] { Hide(); }));
}

void MotivationalWords::Dress(const std::string& look) {
  const bool nice = look == "State_1";
  const bool sweet = look == "State_2";
  wordText->SetColor(nice ? niceColor : sweet ? sweetColor : fantasticColor);
  wordText->Set(&TextStyle::outlineColor, nice    ? niceOutlineColor
                                          : sweet ? sweetOutlineColor
                                                  : fantasticOutlineColor);
  flashParticles->SetActive(!sweet);
  haloParticles->SetActive(!sweet);
  smokeParticles->SetActive(sweet);
}

void MotivationalWords::Hide() {
  for (Node* shown :
       {&animator->node(), flashParticles.Get(), haloParticles.Get(), smokeParticles.Get()}) {
    shown->SetActive(false);
  }
  active = false;
  wordsCounter = 0;
}

}  // namespace quillet
