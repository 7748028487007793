/*
 * Keeps one crossword cell in step with its letter data and plays what happens to it: landing,
 * hints, coins, shaking and the bullseye highlight. Events first replace MyData, and UpdateLetter
 * then paints the state it holds. A hint does both at once, whereas a correct word or a changed
 * status only stores the data, and the look follows with the next UpdateLetter. Effects that take
 * turns go through Later, so the cell's state may have changed by the time they run.
 */
#include "game/level/board/UILetter.h"

#include "foundation/events/LetterEvents.h"
#include "foundation/utils/Extensions.h"
#include "game/level/WordData.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

constexpr float kPickedHighlightSeconds = 1;
constexpr float kShakeSpeed = 2;
constexpr float kEmitterLinger = 0.5f;

}  // namespace

void UILetter::Initialize(LetterData myData, bool debug) {
  theme_ = LevelTheme::Current();
  DebugMode = debug;
  // Cells are pooled, so a coin still owed from the previous level must not fly in this one.
  CoinOnNextUpdate = false;
  ActiveHighlight(false);
  MyData = std::move(myData);
  // Set before painting, so that a letter already found when the grid is built does not play its
  // landing.
  shown_ = MyData.State();
  UpdateLetter();
}

void UILetter::UpdateLetter(const std::string& HintType, int index,
                            const std::function<void(int)>& callback) {
  const bool byRocket = HintType == "Rocket";
  // Letters hinted together go one after another: index 0 at once, index 3 after three delays. A
  // hinted letter waits its turn for any hint type, but the coin waits only for a rocket.
  const float turn = ROCKET_DELAY * static_cast<float>(index);
  const LetterState state = DebugMode ? LetterState::Found : MyData.State();
  const Action report = [callback, index] {
    if (callback) callback(index);
  };

  // Comes before Paint, which switches the coin on again if the cell still holds one. In the other
  // order an immediate hide would remove it.
  Later(byRocket ? turn : 0, [this] { CoinObj->SetActive(false); });
  Paint(state);
  if (state == LetterState::Hinted) {
    Later(turn, [this, byRocket, report] {
      Reveal(byRocket);
      report();
    });
  }
  const bool uncovered = state == LetterState::Hinted || state == LetterState::Found;
  // The flag is consumed only when the letter is uncovered, so an update in another state leaves
  // the coin owed, and a later one pays it just once.
  if (uncovered && std::exchange(CoinOnNextUpdate, false)) {
    Later(byRocket ? turn : 0, [this] { FireOneCoin(); });
  }
  // A hinted letter reports after its reveal, so here only the other states do, which keeps it to
  // one report per update.
  if (state != LetterState::Hinted) report();
}

void UILetter::Paint(LetterState state) {
  const bool found = state == LetterState::Found;
  // The exchange runs on each call, so shown_ always follows the state, while the landing plays
  // only on the change to Found and not on a repaint.
  if (std::exchange(shown_, state) != state && found) TemplateAnimator->Play("Land");
  myImage->SetColor(found ? theme_.tile : theme_.emptyCell);
  myText->SetColor(state == LetterState::Hinted ? theme_.unmarkedText : theme_.markedText);
  // A hinted cell takes only its colours here. Its icon waits for Reveal and its text for
  // ShowHintLetter, or the letter would show before its turn.
  if (state == LetterState::Hinted) return;

  myText->SetText(found ? MyData.Value() : "");
  myText->node().SetActive(found);
  hintImage->node().SetActive(state == LetterState::Chest);
  if (state == LetterState::Coin) CoinObj->SetActive(true);
}

void UILetter::Reveal(bool byRocket) {
  // Its word may have been found while the letter waited for its turn.
  if (shown_ != LetterState::Hinted) return;
  hintImage->node().SetActive(true);
  hintImage->Play(byRocket ? "HintOnEnter_Rocket" : "HintOnEnter");
}

void UILetter::ShowHintLetter() {
  myText->SetText(MyData.Value());
  myText->SetColor(theme_.unmarkedText);
  myText->node().SetActive(true);
  LetterAnimator->Play("HintOnEnter");
}

void UILetter::Later(float seconds, Action action) {
  // Without a delay the action runs inside this call, not a frame later. UpdateLetter depends on
  // that for the order of its steps.
  if (seconds <= 0) return action();
  StartRoutine(After(Seconds(seconds), std::move(action)));
}

void UILetter::ActiveHighlight(bool Active) {
  SelectionHightlight->node().SetActive(Active);
  if (!Active) return;
  // OnBullseye sets this for a picked letter, so it is cleared before the highlight enters afresh.
  SelectionHightlight->SetBool("bullseye", false);
  SelectionHightlight->Play("Selection_Enter");
}

void UILetter::FireOneCoin() {
  ParticleManager* coins = ParticleManager::GetInstance("coins");
  const Ref<CurrencyUI> counter = CurrencyUI::GetInstance(CurrencyManager::MONEY);
  if (!coins || !counter) return;
  const auto arrive = [counter, seconds = coins->forceWait] {
    // The counter is tested again because it may have gone while the coin was in the air. The
    // sound plays either way.
    if (counter) counter->UpdateAndAnimate(seconds);
    SoundSystem::Play("singlecoin");
  };
  coins->GiveMeCoin().Animate({.startPosition = node().WorldPosition(),
                               .targetPosition = counter->AnimationTarget().WorldPosition(),
                               .moveTime = coins->moveTime,
                               .curve_x = coins->moveCurve_X,
                               .curve_y = coins->moveCurve_Y,
                               .almostFinishCallback = arrive,
                               .waitOnAir = 0});
}

void UILetter::OnPointerClick(const PointerEvent&) {
  // The highlight doubles as the sign that a letter may be picked, so clicks on a cell without it
  // do nothing.
  if (!SelectionHightlight->node().ActiveSelf()) return;
  // A copy, since the hint that follows replaces the cell's own.
  const LetterData picked = MyData;
  GEvent_Bullseye_LetterSelected{.Data = &picked}.FireEvent("GE: A Bullseye Letter was selected");
}

void UILetter::OnEnabled() {
  GEvent_Data_WordIsCorrect::RegisterWhileEnabled(this, &UILetter::OnWordCorrect);
  GEVent_Data_WordIsWrong::RegisterWhileEnabled(this, &UILetter::OnWordWrong);
  GEvent_Data_HintGiven::RegisterWhileEnabled(this, &UILetter::OnHintGiven);
  GEvent_Data_OnLetterStatusChanged::RegisterWhileEnabled(this, &UILetter::OnStatusChanged);
  GEvent_Bullseye_Button_Clicked::RegisterWhileEnabled(this, &UILetter::OnBullseye);
  GEvent_Game_UpdateLetter::RegisterWhileEnabled(this, [this](const auto& event) {
    if (Contains(MyData.LetterID(), event.IDs)) UpdateLetter();
  });
}

// The result points into MyData's own list of IDs and must not be used once MyData has been
// replaced.
const IntVector* UILetter::IDIn(const WordData& word) const {
  const auto id = std::ranges::find(MyData.LetterID(), word.WordID(), &IntVector::X);
  return id == MyData.LetterID().end() ? nullptr : &*id;
}

void UILetter::OnWordCorrect(const GEvent_Data_WordIsCorrect& event) {
  // The index is read before the assignment overwrites the data it points into. Nothing is painted
  // here, so the cell does not change before its letter is due.
  if (const IntVector* id = IDIn(*event.correctWord))
    MyData = event.correctWord->Letters().at(id->Y);
}

void UILetter::OnWordWrong(const GEVent_Data_WordIsWrong& event) {
  // Only a repeated word shakes the board, and only in the cells that belong to it.
  if (!event.isRepeated || !event.WordData || !IDIn(*event.WordData)) return;
  TemplateAnimator->speed = kShakeSpeed;
  TemplateAnimator->Play("x2Shake");
}

void UILetter::OnHintGiven(const GEvent_Data_HintGiven& event) {
  if (!Is(*event.letter)) return;
  MyData = *event.letter;
  UpdateLetter(event.HintType, event.index, event.callback);
  ActiveHighlight(false);
}

void UILetter::OnStatusChanged(const GEvent_Data_OnLetterStatusChanged& event) {
  const auto& own = MyData.LetterID();
  // One shared ID is enough for a match, so a crossing cell is recognised through either word.
  if (std::ranges::find_first_of(own, event.data->LetterID()) == own.end()) return;
  MyData = *event.data;
  // The coin is only noted here. UpdateLetter sends it off when the letter is actually uncovered.
  if (event.lastState == LetterState::Coin && MyData.IsShown()) CoinOnNextUpdate = true;
}

void UILetter::OnBullseye(const GEvent_Bullseye_Button_Clicked& event) {
  if (MyData.IsShown()) return;
  // Covers the mode being switched on, and its end for cells that were not picked. A pending
  // switch-off is stopped first, or it would put out a highlight that has just been lit. What
  // remains below is the picked cell, which keeps its highlight for a second.
  if (event.Active || !event.AnimateClicked || !Is(*event.AnimateClicked)) {
    deactiveHighlightCor.Stop();
    return ActiveHighlight(event.Active);
  }
  SelectionHightlight->SetBool("bullseye", true);
  // A timer already running is left alone, so a repeated event does not prolong the highlight.
  if (deactiveHighlightCor) return;
  deactiveHighlightCor =
      StartRoutine(After(Seconds(kPickedHighlightSeconds), [this] { ActiveHighlight(false); }));
}

void InnerLetter::LaunchParticles(int amount) {
  myParticleSystem->settings.burst = amount;
  myParticleSystem->node().SetActive(true);
  myParticleSystem->Play();
}

void InnerLetter::LauncheParticles_finish(int amount) {
  LaunchParticles(amount);
  // The emitter stays on for the particles' lifetime and a little longer: a lifetime of 1.5 gives
  // 2 seconds. Switching the node off sooner could cut off particles still in flight.
  const Seconds spent(myParticleSystem->settings.lifetime + kEmitterLinger);
  StartRoutine(After(spent, [this] { myParticleSystem->node().SetActive(false); }));
}

}  // namespace quillet
