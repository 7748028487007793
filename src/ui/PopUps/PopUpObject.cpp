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
  if (!preset->ResponseCallback) return Log::Warning("PopUp ignorado al no tener respuesta");
  myConfig_ = std::move(preset);
  MainPanel->SetActive(true);
  if (GameFlow* flow = GameFlow::i(); flow && !myConfig_->DisableBackButton) {
    flow->OnAndroidBackButtonPress.Add(this, &PopUpObject::OnAndroidBackPress);
  }
  ChoseType();
  FillTexts();
  BackgroundPanel->SetActive(!myConfig_->ClickThrough);
  if (myConfig_->StopTime) StopTime(/*resume=*/false);
  if (Sound) SoundSystem::Play("PopUp_open");
  StartOpening();
}

void PopUpObject::ChoseType() {
  if (ShowIf(OkPanel, myConfig_->Type == PopUpType::OkPanel)) Fill(_OkText, myConfig_->OkText);
  if (ShowIf(YesNoPanel, myConfig_->Type == PopUpType::YesNoPanel)) {
    Fill(_YesText, myConfig_->YesText);
    Fill(_NoText, myConfig_->NoText);
  }
}

void PopUpObject::FillTexts() {
  const PopUpPreset& preset = *myConfig_;
  if (ShowIf(_TitlePanel, !preset.TitleText.empty())) Fill(_TitleText, preset.TitleText);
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
  text->SetText(myConfig_->AutoTranslate ? Localization::TranslateNoError(content) : content);
}

void PopUpObject::StartOpening() {
  const bool timed = Animator && !OpeningStateName.empty() && !ClosingStateName.empty();
  buttonsActive_ = !timed;
  if (timed) {
    closingTime_ = Animator->ClipLength(ClosingStateName);
    const RealSeconds opening(Animator->ClipLength(OpeningStateName));
    StartRoutine(After(opening, [this] { EnableButtons(); }));
  }
  if (Animated()) Animator->SetBool(AnimatorControlBool, true);
}

void PopUpObject::ButtonOutside() {
  if (myConfig_ && myConfig_->ClickOutsideCloses) Answer(PopUpResponse::ClickOutside);
}

void PopUpObject::Answer(PopUpResponse response) {
  if (!buttonsActive_ || !myConfig_) return;
  // Guarded, or a callback that throws would leave the popup open and time stopped.
  Guarded([&] { CallOnce(myConfig_->ResponseCallback, response); });
  Close();
}

void PopUpObject::Close() {
  StopAllRoutines();  // the end of an opening must not wake the buttons of a closing popup
  if (Sound) SoundSystem::Play("PopUp_close");
  if (GameFlow* flow = GameFlow::i()) flow->OnAndroidBackButtonPress.RemoveAll(this);
  if (myConfig_ && myConfig_->StopTime) StopTime(/*resume=*/true);
  if (!Animated()) return Release();
  Animator->SetBool(AnimatorControlBool, false);
  DisableButtons();
  StartRoutine(After(RealSeconds(closingTime_), [this] { Release(); }));
}

void PopUpObject::Release() { MainPanel->SetActive(false); }

void PopUpObject::StopTime(bool resume) {
  Time::SetScale(resume ? 1 : 0);
  Time::SetFixedStep(resume ? kUsualFixedStep : 0);
}

}  // namespace quillet
