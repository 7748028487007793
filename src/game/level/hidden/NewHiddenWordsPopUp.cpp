/*
 * Lists every word of the profile's hidden set and sizes the panel to hold them. The animator
 * drives both ends: ClosePopUp only starts the closing, and the node goes inactive when
 * ANIMATOR_CLOSEPOPUP is called.
 */
#include "game/level/hidden/NewHiddenWordsPopUp.h"

#include "Ads/AdManager.h"
#include "foundation/persistence/Profile.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {

void NewHiddenWordsPopUp::InitializePopUp() {
  Clickable = false;
  MainAnimator->SetBool("active", true);
  _hiddenWordsPool.ReturnAll();
  const auto& words = Profile::instance()->HiddenSet;
  for (const std::string& word : words) _hiddenWordsPool.Take().myText->SetText(word);

  // Rounds up to whole rows. Seven words in three columns make (7 + 2) / 3 = 3 rows, one more than
  // skipRows, so the height is 350 + 85 = 435.
  const int rows = (static_cast<int>(words.size()) + columns - 1) / columns;
  MainPanel->SetSize(
      kVertical, initialHeight + heightPerRow * static_cast<float>(std::max(rows - skipRows, 0)));
  SoundSystem::Play("PopUp_open");
}

void NewHiddenWordsPopUp::ClosePopUp() {
  if (!std::exchange(Clickable, false)) return;
  SoundSystem::Play("PopUp_close");
  MainAnimator->SetBool("active", false);
}

void NewHiddenWordsPopUp::ANIMATOR_CLOSEPOPUP() {
  AdManager::Banner_Show(false);
  node().SetActive(false);
}

}  // namespace quillet
