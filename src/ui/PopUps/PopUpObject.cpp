/*
 * Shows one small popup from a preset, takes a single answer and closes again. Show fills the
 * panels, stops time if asked and starts the opening; a press then goes through Answer, which
 * calls the preset's callback and then Close. Close undoes what Show set up, the back button
 * listener and the stopped time, and hides the panel at once or after its animation.
 */
#include "ui/PopUps/PopUpObject.h"

#include "DovrinLocalization/Localization.h"
#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

constexpr float kUsualFixedStep = 0.02f;

// Answers whether the panel is there and shown.
bool ShowIf(Node* panel, bool shown) { return panel && panel->SetActive(shown).ActiveSelf(); }

}  // namespace

void PopUpObject::Show(std::shared_ptr<PopUpPreset> preset) {
  // A popup nobody listens to is not shown at all, and nothing has been changed yet at this point.
  if (!preset->ResponseCallback) return Log::Warning("PopUp ignorado al no tener respuesta");
  myConfig = std::move(preset);
  MarkOpened();
  MainPanel->SetActive(true);
  if (GameFlow* flow = GameFlow::i(); flow && !myConfig->DisableBackButton) {
    flow->OnAndroidBackButtonPress.Add(this, &PopUpObject::OnAndroidBackPress);
  }
  ChoseType();
  FillTexts();
  BackgroundPanel->SetActive(!myConfig->ClickThrough);
  if (myConfig->StopTime) StopTime(/*resume=*/false);
  if (Sound) SoundSystem::Play("PopUp_open");
  StartOpening();
}

void PopUpObject::ChoseType() {
  // Both panels are switched on every call, so the one left from an earlier preset goes away.
  // Texts are filled only on a panel that is there and shown.
  if (ShowIf(OkPanel, myConfig->Type == PopUpType::OkPanel)) Fill(_OkText, myConfig->OkText);
  if (ShowIf(YesNoPanel, myConfig->Type == PopUpType::YesNoPanel)) {
    Fill(_YesText, myConfig->YesText);
    Fill(_NoText, myConfig->NoText);
  }
}

void PopUpObject::FillTexts() {
  const PopUpPreset& preset = *myConfig;
  if (ShowIf(_TitlePanel, !preset.TitleText.empty())) Fill(_TitleText, preset.TitleText);
  // The content panel stays for a picture, a text or both; with neither, its children are left as
  // they are.
  if (!ShowIf(_ContentPanel, preset.ContentImage || !preset.ContentText.empty())) return;
  if (_ContentText && ShowIf(&_ContentText->node(), !preset.ContentText.empty())) {
    Fill(_ContentText, preset.ContentText);
  }
  if (_ContentImage && ShowIf(&_ContentImage->node(), preset.ContentImage)) {
    _ContentImage->SetSprite(preset.ContentImage);
  }
}

void PopUpObject::Fill(Text* text, const std::string& content) const {
  if (!text) return;
  text->SetText(myConfig->AutoTranslate ? Localization::TranslateNoError(content) : content);
}

void PopUpObject::GetTimesFromAnimator() {
  openingTime = Animator->ClipLength(OpeningStateName);
  closingTime = Animator->ClipLength(ClosingStateName);
}

void PopUpObject::StartOpening() {
  const bool timed = Animator && !OpeningStateName.empty() && !ClosingStateName.empty();
  // Without a timed opening the buttons answer at once; otherwise they stay locked until the
  // opening clip has run its length.
  buttonsActive_ = !timed;
  if (timed) {
    GetTimesFromAnimator();
    // Real seconds, because the preset may have set the time scale to 0, and a scaled wait would
    // then not end.
    StartRoutine(After(RealSeconds(openingTime), [this] { EnableButtons(); }));
  }
  if (Animated()) Animator->SetBool(AnimatorControlBool, true);
}

void PopUpObject::ButtonOutside() {
  if (myConfig && myConfig->ClickOutsideCloses) Answer(PopUpResponse::ClickOutside);
}

void PopUpObject::Answer(PopUpResponse response) {
  // Presses during the opening or closing animation are dropped here.
  if (!buttonsActive_ || !myConfig) return;
  // The callback runs before Close, while the popup is still on show, and at most once for each
  // preset.
  fireResponse(response);
  Close();
}

// Guarded, or a callback that throws would leave the popup open and time stopped.
void PopUpObject::fireResponse(PopUpResponse response) {
  Guarded([&] { CallOnce(myConfig->ResponseCallback, response); });
}

void PopUpObject::Close() {
  StopAllRoutines();  // the end of an opening must not wake the buttons of a closing popup
  if (Sound) SoundSystem::Play("PopUp_close");
  if (GameFlow* flow = GameFlow::i()) flow->OnAndroidBackButtonPress.RemoveAll(this);
  // Time resumes as the closing begins, not when the panel is finally hidden.
  if (myConfig && myConfig->StopTime) StopTime(/*resume=*/true);
  if (!Animated()) return Release();
  Animator->SetBool(AnimatorControlBool, false);
  DisableButtons();
  StartRoutine(After(RealSeconds(closingTime), [this] { Release(); }));
}

void PopUpObject::Release() { MainPanel->SetActive(false); }

void PopUpObject::StopTime(bool resume) {
  // Scale and fixed step change as a pair: 0 and 0 to stop, 1 and 0.02 to resume.
  Time::SetScale(resume ? 1 : 0);
  Time::SetFixedStep(resume ? kUsualFixedStep : 0);
}

}  // namespace quillet
