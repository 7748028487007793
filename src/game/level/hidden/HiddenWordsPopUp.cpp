/*
 * Shows the profile's hidden words in four slots and trades a full set for coins. Opening compares
 * the words held with _numHiddenWords, the count last shown: a difference animates the bar, and a
 * full bar brings up the reward buttons. Their click callback takes the words out of the profile,
 * and their finish callback redraws the popup with what is left. Clickable is true only between
 * the end of the fade in and the start of closing.
 */
#include "game/level/hidden/HiddenWordsPopUp.h"

#include <fmt/core.h>

#include "Ads/AdManager.h"
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "foundation/events/DataEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "menus/tutorials/Tutorial.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI.h"
#include "meta/Quests/QuestManager.h"
#include "meta/rewards/RewardButton.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "services/Analytics/Analytics.h"
#include "ui/toolkit/FadeCanvas.h"
#include "ui/toolkit/FadePopUp.h"
#include "ui/toolkit/UIButtonNotification.h"

namespace quillet {
namespace {

// The bar starts from this width as soon as there is a word; with none it is set to 0 instead.
constexpr float kShortestBar = 50;
constexpr char kOrigin[] = "Hidden";  // of a video, for the analytics

std::vector<std::string>& HiddenSet() { return Profile::instance()->HiddenSet; }
// Not limited to the four slots: the set can hold more words, so callers clamp the count where
// they index slots or fill the bar.
int WordsFound() { return static_cast<int>(HiddenSet().size()); }

void FinishTutorial() {
  if (Tutorial::IsTutorialActive(Tutorial::kHidden))
    Tutorial::GetTutorial(Tutorial::kHidden)->FinishTutorial();
}

}  // namespace

void HiddenWord::SetWordAndColor(const std::string& word, Color color) {
  text->SetText(word);
  text->SetColor(color);
}

void HiddenWordsPopUp::InitializePopUp() {
  Clickable = false;
  QuestManager::LastQuestButtonClickedByPlayer = nullptr;
  AdManager::Banner_Hide();
  if (!SmartRewardedVideo::isLoaded()) SmartRewardedVideo::LoadAd();
  FinishTutorial();
  // FillSlots overwrites _numHiddenWords, so this comparison and UpdateProgressBar must come
  // before it. With five words held, the count stops at 4 and the two still differ, so each
  // opening goes through FillBar, which offers the reward. The other branch serves exactly four
  // words that were already shown.
  if (_numHiddenWords != WordsFound()) {
    UpdateProgressBar();
  } else if (_numHiddenWords == HIDDEN_LENGTH) {
    ShowRewardButtons();
  }
  FillSlots();
  FadeIn();
  AdManager::AdCheck_SetScene(AdManager::ADCHECK_HIDDEN);
}

void HiddenWordsPopUp::FadeIn() {
  const Action ready = [this] { Clickable = true; };
  if (!_fadePopUp) return ready();
  _fadePopUp->FadeTo(0, 1, _timeToFade, ready);
}

void HiddenWordsPopUp::ClosePopUp() {
  // Ignores a call during the fade in and a second one while the popup is already closing, so Hide
  // runs once per closing.
  if (!std::exchange(Clickable, false)) return;
  // A bar that is still filling must not bring up the reward buttons on a closing popup. The offer
  // isn't lost: with four words held, the next opening finds equal counts and shows the buttons
  // directly.
  updateBarCoroutine.Stop();
  if (!_fadePopUp) return Hide();
  _fadePopUp->FadeTo(1, 0, _timeToFade, [this] { Hide(); });
}

void HiddenWordsPopUp::Hide() {
  if (FadeCanvas* screen = FadeCanvas::i()) screen->FadeTo(0, 1, _timeToFade, {}, /*soft=*/true);
  node().SetActive(false);
  AdManager::Banner_Show();
  AdManager::AdCheck_SetToLastScene();
}

// The set may also have shrunk, since the end of a level pays it out.
void HiddenWordsPopUp::FillSlots() {
  _numHiddenWords = std::min(WordsFound(), HIDDEN_LENGTH);
  for (int i = 0; i < HIDDEN_LENGTH; ++i) {
    HiddenWord& slot = *_hiddenWordsPool.at(i);
    const bool found = i < _numHiddenWords;
    // The particles play only when a slot turns from empty to found, not each time the popup
    // opens. The exchange comes first in the condition so that the slot's state is stored in every
    // case.
    if (!std::exchange(slot.found, found) && found && slot.myParticles) slot.myParticles->Play();
    slot.SetWordAndColor(found ? HiddenSet()[i] : "?", found ? foundColor : notFoundColor);
  }
}

void HiddenWordsPopUp::UpdateProgressBar() {
  // Fewer words than last shown means that some were paid out, so the bar fills again from the
  // start.
  if (WordsFound() < _numHiddenWords) _numHiddenWords = 0;
  // FillBar leaves the width alone when there are no words, so the bar is emptied here.
  if (WordsFound() == 0) SetBarWidth(0);
  // Two routines at once would both set the width of the same bar.
  updateBarCoroutine.Stop();
  updateBarCoroutine = StartRoutine(FillBar(std::min(WordsFound(), HIDDEN_LENGTH)));
  _amountText->SetText(fmt::format("{}/{}", WordsFound(), Profile::HiddenMaxSet));
}

// Expects at most HIDDEN_LENGTH words. With the default _animationTime of 1, going from one word
// to three gives from = 0.25 and to = 0.75: the bar grows for half a second, from 50 + 0.25 * 810
// = 252.5 to 657.5.
Routine HiddenWordsPopUp::FillBar(int words) {
  const float perWord = _animationTime / HIDDEN_LENGTH;
  const float from = perWord * static_cast<float>(_numHiddenWords);
  const float to = perWord * static_cast<float>(words);
  if (words > 0) {
    co_await Tween(to - from, [&](float t) {
      SetBarWidth(Lerp(kShortestBar, HIDDEN_LENGTH * AMOUNTBAR_WIDTH, Clamp01(Lerp(from, to, t))));
    });
  }
  ColorChest(words == HIDDEN_LENGTH);
  if (words < HIDDEN_LENGTH) co_return;
  _rewardButton->ActiveButtons(true);
  ShowRewardButtons();
  chestUI->PlayReward();
}

void HiddenWordsPopUp::SetBarWidth(float width) { _amountBar->node().SetSize(kHorizontal, width); }

void HiddenWordsPopUp::ColorChest(bool full) {
  if (full) return chestUI->SetButtonColors(activeColor, outlineActiveColor, kWhite);
  chestUI->SetButtonColors(normalColor, outlineNormalColor, iconNormalColor);
}

void HiddenWordsPopUp::ShowRewardButtons() {
  _rewardButton->ShowAnimatedButtons(true);
  // The two callbacks split the payment: onClick removes the words from the profile, and onFinish
  // refreshes the popup.
  GEvent_Reward_Show{
      .infoReward = {.rewardType = CurrencyManager::MONEY,
                     .reward = Profile::HiddenReward,
                     .onFinish = [this](RewardButtonType type) { OnRewardPaid(type); },
                     .onClick = [this](int) { OnRewardTaken(); },
                     .rewardAnimated = true,
                     .target = coinTarget->WorldPosition(),
                     .currencyUI = currencyUI}}
      .FireEvent("Inicializando botones de recompensa");
}

// The words leave the set as the coins are booked. If that waited for the coins to land, closing
// the popup meanwhile would offer the same four words again.
void HiddenWordsPopUp::OnRewardTaken() {
  // The count shown may exceed the set if words left it meanwhile, so the smaller number keeps the
  // range inside the set. Of six words four are paid, and two stay for the next round.
  const auto paidEnd = HiddenSet().begin() + std::min(_numHiddenWords, WordsFound());
  auto& reclaimed = GameFlow::i()->CurrentSession->hiddenWordsReclaimed;
  // The words are copied to the session before the erase, which would otherwise destroy them.
  reclaimed.insert(reclaimed.end(), HiddenSet().begin(), paidEnd);
  HiddenSet().erase(HiddenSet().begin(), paidEnd);
  _numHiddenWords = 0;

  Profile::instance()->HiddenLightActive = false;
  GameFlow::SaveThisFrame();
  GEvent_Data_OnHiddenAdded{}.FireEvent("Data: check hidden words notification");
  currencyUIAnimator->Play("Show");
  _rewardButton->ShowButtons(false);
}

void HiddenWordsPopUp::OnRewardPaid(RewardButtonType rewardType) {
  if (CurrencyUI* coins = CurrencyUI::GetInstance(CurrencyManager::MONEY)) coins->InstantUpdate();
  currencyUIAnimator->Play("Hide");
  SetBarWidth(0);
  ColorChest(false);
  // _numHiddenWords is 0 by now, so the bar refills from the start with the words left over. As on
  // opening, FillSlots has to come after it.
  UpdateProgressBar();
  FillSlots();

  const int level = GameFlow::i()->CurrentSession->Parameters().ID;
  // A reward of the type Reward is reported twice, here and in the total; the other types count
  // only in the total.
  if (rewardType == RewardButtonType::Reward) Analytics::FireRewaredViewed(kOrigin, level);
  Analytics::FireTotalRewaredViewed(kOrigin, level);
}

void HiddenWordsPopUp::InitTutorial() {
  FinishTutorial();
  for (int i = 1; i < HIDDEN_LENGTH; ++i) _hiddenWordsPool.at(i)->node().SetActive(false);
  // The word shown is the first one not yet counted, and the check keeps the index inside the set.
  // _numHiddenWords stays as it is, so the next normal opening still treats the word as new.
  if (_numHiddenWords < WordsFound()) {
    _hiddenWordsPool.front()->SetWordAndColor(HiddenSet()[_numHiddenWords], foundColor);
  }
  ColorChest(false);
  updateBarCoroutine.Stop();
  // Passing the full length makes a single word run the whole bar and end with the reward buttons.
  updateBarCoroutine = StartRoutine(FillBar(HIDDEN_LENGTH));
  _amountText->SetText("1/1");
  FadeIn();
}

void HiddenWordsPopUp::ResetHiddenWords() {
  for (int i = 0; i < HIDDEN_LENGTH; ++i) _hiddenWordsPool.at(i)->node().SetActive(true);
}

}  // namespace quillet
