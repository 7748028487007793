#pragma once

#include "platform/engine/Template.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class Animator;
class Text;

struct HiddenWordSlate : Component {
  Ref<Text> myText;
};

// Lists the hidden words that the player has found and not yet been paid for.
class NewHiddenWordsPopUp : public AdvancedPopUp {
 public:
  Pool<HiddenWordSlate> _hiddenWordsPool;
  Ref<Node> MainPanel;
  Ref<Animator> MainAnimator;  // its boolean "active" shows the popup; its clips call the two below
  // The panel grows with each row beyond the first few.
  float initialHeight = 350;
  int columns = 3;
  int skipRows = 2;
  float heightPerRow = 85;

  void ANIMATOR_SetClickable() { Clickable = true; }
  void ANIMATOR_CLOSEPOPUP();

  void InitializePopUp() override;
  void ClosePopUp() override;
  void OnEnabled() override { Clickable = false; }

 private:
  bool Clickable = false;
};

}  // namespace quillet
