#include "services/consent/OstrelCMP_PopUp.h"

#include "DovrinLocalization/Localization.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet::OstrelCMP::UI {
namespace {

constexpr float kTallestShareOfScreen = 0.9f;
constexpr float kFontStep = 4;
constexpr int kMostFontSteps = 10;

}  // namespace

void OstrelCMP_PopUp::InitializePopUp() {
  if (!*parameters) {
    node().SetActive(false);
    return;
  }
  shown_ = **parameters;
  AndroidBackClosable = shown_.otherButton_androidBack > 0;
  response_ = shown_.otherButton_androidBack;
  titleText.SetText(Localization::Translate(shown_.string_title));
  descriptionText.SetText(Localization::Translate(shown_.string_txt));
  closeButton->SetActive(shown_.otherButton_closeButton > 0);
  SetUpButtons();
  SetTextSize();

  active_ = false;
  AnimPanel->StartEnterAnimation([this] { active_ = true; });
}

void OstrelCMP_PopUp::SetUpButtons() {
  float height = 0;
  for (int answer = 1; const auto& button : Buttons) {
    if (height != 0) height += ButtonPanelVLG->spacing;
    height += button->Initialize(shown_, answer++, [this](int chosen) { OnButtonClick(chosen); });
  }
  ButtonPanelLE->SetSizes(kVertical, {.min = height + ButtonPanelVLG->padding.Along(kVertical)});
}

void OstrelCMP_PopUp::SetTextSize() {
  const float limit = std::floor(node().Size().y * kTallestShareOfScreen);
  float size = static_cast<float>(shown_.fontSize_txt);
  for (int step = 0; step <= kMostFontSteps && size > 0; ++step, size -= kFontStep) {
    descriptionText.SetFontSize(size);
    Layout::ForceNow(*fullPanel);
    if (fullPanel->Size().y < limit) return;
  }
}

void OstrelCMP_PopUp::BackgroundClick() {
  if (shown_.otherButton_backgroundClick > 0) SetResponse(shown_.otherButton_backgroundClick);
}

void OstrelCMP_PopUp::CloseButtonClick() { SetResponse(shown_.otherButton_closeButton); }

void OstrelCMP_PopUp::SetResponse(int answer) {
  if (!active_) return;
  response_ = answer;
  ClosePopUp();
}

void OstrelCMP_PopUp::ClosePopUp() {
  if (!std::exchange(active_, false)) return;
  AnimPanel->StartExitAnimation([this] {
    node().SetActive(false);
    OnClosed->Fire(shown_.alias, response_);
  });
}

}  // namespace quillet::OstrelCMP::UI
