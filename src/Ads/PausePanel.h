#pragma once

#include "Ads/AdCheck.h"
#include "Ads/ReturnPanel.h"

namespace quillet {

class Ad_Video;
class Image;
class Text;

// The pause screen that greets a return to a level while the return-to-app ad is switched off. It
// loads an ad meanwhile, and shows it when the player resumes.
class PausePanel : public ReturnPanel {
 public:
  Ref<Node> MainPanel;
  Ref<Image> BackgroundPanel;
  Ref<Text> originalLevelText;
  Ref<Text> levelText;
  Ref<Text> wordsText;
  Signal<bool /*open*/> OnPauseChanged;

  static bool CanPause();
  void LaunchPausePanel();
  void ClosePausePanel();

  void OnFocus(bool focused) override;

 private:
  static void CheckPreload();
  void UpdateUI();
  Routine Resume();
  static Routine ShowIfLoadedSoon(Ref<Ad_Video> unit, bool hiTier);

  RoutineHandle resuming_;
};

}  // namespace quillet
