#pragma once

#include <string>
#include <vector>

#include "foundation/events/EconomyEvents.h"
#include "platform/engine/Color.h"
#include "platform/engine/Node.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class Animator;
class FadePopUp;
class Image;
class ParticleSystem;
class RewardButton;
class Text;
class UIButtonNotification;

// One slot of the popup below.
struct HiddenWord : Component {
  Ref<Text> text;
  Ref<ParticleSystem> myParticles;
  bool found = false;

  void SetWordAndColor(const std::string& word, Color color);
};

// The other form of the hidden-words popup: four slots, a bar, and a reward for filling them.
class HiddenWordsPopUp : public AdvancedPopUp {
 public:
  static constexpr int HIDDEN_LENGTH = 4;
  static constexpr float AMOUNTBAR_WIDTH = 215;  // for each word

  std::vector<Ref<HiddenWord>> _hiddenWordsPool;
  Color foundColor, notFoundColor;
  Ref<Image> _amountBar;
  Ref<Text> _amountText;
  float _animationTime = 1;
  Ref<UIButtonNotification> chestUI;
  Color normalColor, activeColor, iconNormalColor, outlineNormalColor, outlineActiveColor;
  Ref<RewardButton> _rewardButton;
  Ref<CurrencyUI> currencyUI;
  Ref<Animator> currencyUIAnimator;  // "Show" and "Hide"
  Ref<Node> coinTarget;
  Ref<FadePopUp> _fadePopUp;  // optional
  float _timeToFade = 0.5f;

  // Shows one word as if it filled the bar, until ResetHiddenWords.
  void InitTutorial();
  void ResetHiddenWords();

  void InitializePopUp() override;
  void ClosePopUp() override;
  void OnEnabled() override { Clickable = false; }

 private:
  void FadeIn();
  void Hide();
  void FillSlots();
  void UpdateProgressBar();
  Routine FillBar(int words);
  void SetBarWidth(float width);
  void ColorChest(bool full);
  void ShowRewardButtons();
  void OnRewardTaken();
  void OnRewardPaid(RewardButtonType rewardType);

  int _numHiddenWords = 0;  // slots filled so far
  RoutineHandle updateBarCoroutine;
  bool Clickable = false;
};

}  // namespace quillet
