#pragma once

#include <functional>
#include <vector>

#include "DovrinLocalization/MultiText.h"
#include "services/consent/CMP_Rule.h"

namespace quillet::OstrelCMP::UI::PopUpInternals {

// One answer of the consent popup, in one of several styles. Answers and styles count from 1.
class CMP_PopUp_Button : public Component {
 public:
  Ref<LayoutElement> myLE;
  std::vector<Ref<Node>> button1StyleGo;
  std::vector<MultiText> button1Text;

  // Answers the button's height, or 0 when the popup has fewer options or the button no label.
  float Initialize(const CMP_PopUpParameters& parameters, int index,
                   std::function<void(int)> onClick);
  void ButtonClick() { OnClick(index_); }

  static int GetStyleByIndex(int index, const CMP_PopUpParameters& parameters);
  static std::string GetButtonText(int index, const CMP_PopUpParameters& parameters);

 private:
  int index_ = 0;
  std::function<void(int)> OnClick = [](int) {};
};

}  // namespace quillet::OstrelCMP::UI::PopUpInternals
