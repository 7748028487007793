/*
 * Sets up one answer button of the consent popup: the index chooses the label and the style out of
 * the parameters, and the button is shown or hidden accordingly. Initialize has to run before a
 * tap, since ButtonClick passes the stored index to the stored handler.
 */
#include "services/consent/CMP_PopUp_Button.h"

#include "DovrinLocalization/Localization.h"

namespace quillet::OstrelCMP::UI::PopUpInternals {

float CMP_PopUp_Button::Initialize(const CMP_PopUpParameters& parameters, int index,
                                   std::function<void(int)> onClick) {
  index_ = index;
  const std::string label = GetButtonText(index, parameters);
  // A hidden button keeps its earlier click handler, since this return comes before the new one is
  // stored.
  if (!node().SetActive(index <= parameters.options && !label.empty()).ActiveSelf()) return 0;
  OnClick = std::move(onClick);
  // An unknown style would leave the player nothing to tap.
  int style = GetStyleByIndex(index, parameters);
  if (style < 1 || style > std::ssize(button1StyleGo)) style = 1;
  // With style 2, the second variant is turned on and the others off, so a style left from an
  // earlier use goes.
  for (int each = 1; Node * variant : button1StyleGo) variant->SetActive(each++ == style);
  for (const MultiText& text : button1Text) text.SetText(label);
  return myLE->Sizes(kVertical).min;
}

int CMP_PopUp_Button::GetStyleByIndex(int index, const CMP_PopUpParameters& parameters) {
  const std::array styles{parameters.style_button1, parameters.style_button2,
                          parameters.style_button3};
  // Index 3 reads styles[2], while 0 or 4 gives -1 instead of reading outside the array.
  return index >= 1 && index <= std::ssize(styles) ? styles[index - 1] : -1;
}

std::string CMP_PopUp_Button::GetButtonText(int index, const CMP_PopUpParameters& parameters) {
  const std::array keys{parameters.string_button1, parameters.string_button2,
                        parameters.string_button3};
  return index >= 1 && index <= std::ssize(keys) ? Localization::TranslateNoError(keys[index - 1])
                                                 : "";
}

}  // namespace quillet::OstrelCMP::UI::PopUpInternals
