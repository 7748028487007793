#pragma once

#include <memory>

#include "platform/engine/Node.h"
#include "ui/PopUps/FreshCardGuard.h"
#include "ui/PopUps/PopUpPreset.h"

namespace quillet {

class Animator;
class Image;
class Text;

// One pooled standard popup. It shows a preset, gives at most one answer, and closes. Its waits
// count real time, since it may well have stopped the game's.
class PopUpObject : public Component, public FreshCardGuard {
 public:
  bool Sound = true;
  Ref<Node> MainPanel;        // active while the popup is in use
  Ref<Node> BackgroundPanel;  // catches the clicks outside

  // Any of the rest may be absent.
  Ref<Node> YesNoPanel, OkPanel;
  Ref<Text> _OkText, _YesText, _NoText;
  Ref<Node> _TitlePanel;
  Ref<Text> _TitleText;
  Ref<Node> _ContentPanel;
  Ref<Text> _ContentText;
  Ref<Image> _ContentImage;
  Ref<quillet::Animator> Animator;
  std::string AnimatorControlBool;  // true opens, false closes
  std::string OpeningStateName, ClosingStateName;

  bool InUse() const { return MainPanel && MainPanel->ActiveSelf(); }
  const PopUpPreset* Preset() const { return myConfig.get(); }  // the last one shown
  void Show(std::shared_ptr<PopUpPreset> preset);
  void Close();  // without an answer

  void ButtonOK() { Answer(PopUpResponse::Ok); }
  void ButtonYes() { Answer(PopUpResponse::Yes); }
  void ButtonNo() { Answer(PopUpResponse::No); }
  void ButtonOutside();
  void OnAndroidBackPress() { Close(); }

  bool ButtonsActive() const { return buttonsActive_; }
  void EnableButtons() { buttonsActive_ = true; }
  void DisableButtons() { buttonsActive_ = false; }
  // Resuming restores the usual pace, whatever it was before.
  static void StopTime(bool resume);

 private:
  void ChoseType();
  void FillTexts();
  void Fill(Text* text, const std::string& content) const;
  void GetTimesFromAnimator();
  void StartOpening();
  void Answer(PopUpResponse response);
  void fireResponse(PopUpResponse response);
  bool Animated() const { return Animator && !AnimatorControlBool.empty(); }
  void Release();

  std::shared_ptr<PopUpPreset> myConfig;
  float openingTime = 0;
  float closingTime = 0;
  bool buttonsActive_ = true;
};

}  // namespace quillet
