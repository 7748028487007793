#include "services/consent/OstrelCMP_PopUp.h"

#include <algorithm>
#include <array>

#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "services/consent/CMP_RCData.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet::OstrelCMP::UI {
namespace {

constexpr float kTallestShareOfScreen = 0.9f;
constexpr float kFontStep = 4;
constexpr int kMostFontSteps = 10;
constexpr float kSmallestFontSize = 12;

// A count below one would leave nothing to tap: then every answer up to the last one with a label
// is offered, and always the first.
int ButtonsToOffer(const CMP_PopUpParameters& parameters) {
  if (parameters.options >= 1) return parameters.options;
  const std::array labels{&parameters.string_button1, &parameters.string_button2,
                          &parameters.string_button3};
  int last = 1;
  for (int answer = 1; const std::string* label : labels) {
    if (!label->empty()) last = answer;
    ++answer;
  }
  return last;
}

// The popup of the rule of that alias in the shipped table, or of its first rule.
CMP_PopUpParameters ShippedPopUp(std::string_view alias) {
  CMP_RCData shipped;
  const auto table = RemoteConfigManager::GetDefaultsSync();
  const DefaultValue* text = table ? table->Find(std::string(CMP_RCData::RC_KEY)) : nullptr;
  try {
    if (text) ParseRecord(text->text, shipped);
  } catch (const JsonError&) {
    return {};
  }
  const CMP_Rule* rule = shipped.GetRule(alias);
  if (!rule && !shipped.rules.empty()) rule = &shipped.rules.front();
  return rule && rule->popUpData ? *rule->popUpData : CMP_PopUpParameters{};
}

// A key of the table whose text the fonts of `where` can draw.
bool Readable(const std::string& key, const MultiText& where) {
  return Localization::KeyExists(key) && where.CanDraw(Localization::Translate(key));
}

std::string TextOf(const std::string& key) {
  return key.empty() ? "" : Localization::Translate(key);
}

}  // namespace

void OstrelCMP_PopUp::InitializePopUp() {
  if (!*parameters) {
    node().SetActive(false);
    return;
  }
  shown_ = **parameters;
  UseReadableTexts();
  shown_.options = ButtonsToOffer(shown_);
  AndroidBackClosable = shown_.otherButton_androidBack > 0;
  response_ = shown_.otherButton_androidBack;
  titleText.SetText(TextOf(shown_.string_title));
  descriptionText.SetText(TextOf(shown_.string_txt));
  closeButton->SetActive(shown_.otherButton_closeButton > 0);
  SetUpButtons();
  SetTextSize();

  active_ = false;
  AnimPanel->StartEnterAnimation([this] { active_ = true; });
}

// A text that the table lacks, or that its fonts cannot draw (an emoji, a script they have no
// letters for), gives way to the shipped rule's, or else to nothing: a button without a label is
// not shown.
void OstrelCMP_PopUp::UseReadableTexts() {
  const CMP_PopUpParameters shipped = ShippedPopUp(shown_.alias);
  const auto mend = [](std::string& key, const std::string& fallback, const MultiText& where) {
    if (!Readable(key, where)) key = Readable(fallback, where) ? fallback : "";
  };
  mend(shown_.string_title, shipped.string_title, titleText);
  mend(shown_.string_txt, shipped.string_txt, descriptionText);
  const std::array labels{&shown_.string_button1, &shown_.string_button2, &shown_.string_button3};
  const std::array fallbacks{shipped.string_button1, shipped.string_button2,
                             shipped.string_button3};
  for (size_t i = 0; i < labels.size() && i < Buttons.size(); ++i) {
    mend(*labels[i], fallbacks[i], Buttons[i]->button1Text.front());
  }
}

void OstrelCMP_PopUp::SetUpButtons() {
  float height = 0;
  for (int answer = 1; const auto& button : Buttons) {
    if (height != 0) height += ButtonPanelVLG->spacing;
    height += button->Initialize(shown_, answer++, [this](int chosen) { OnButtonClick(chosen); });
  }
  ButtonPanelLE->SetSizes(kVertical, {.min = height + ButtonPanelVLG->padding.Along(kVertical)});
}

// A few small steps down, which is all that a sensible size needs. A text that still does not fit
// came from a mistake, and gets the largest size below those that fits, down to a smallest one.
void OstrelCMP_PopUp::SetTextSize() {
  const float limit = std::floor(node().Size().y * kTallestShareOfScreen);
  const int asked =
      shown_.fontSize_txt > 0 ? shown_.fontSize_txt : CMP_PopUpParameters{}.fontSize_txt;
  // No line can be taller than the panel may be.
  float size = std::min(static_cast<float>(asked), limit);
  for (int step = 0; step <= kMostFontSteps && size > 0; ++step, size -= kFontStep) {
    if (TextFits(size, limit)) return;
  }
  float tooBig = size + kFontStep;
  float fits = std::clamp(tooBig - 1, 1.f, kSmallestFontSize);
  while (tooBig - fits > 1) {
    const float middle = std::floor((fits + tooBig) / 2);
    (TextFits(middle, limit) ? fits : tooBig) = middle;
  }
  TextFits(fits, limit);
}

bool OstrelCMP_PopUp::TextFits(float size, float limit) {
  descriptionText.SetFontSize(size);
  Layout::ForceNow(*fullPanel);
  return fullPanel->Size().y < limit;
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
