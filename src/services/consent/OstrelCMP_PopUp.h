#pragma once

#include <optional>
#include <vector>

#include "platform/engine/PerRun.h"
#include "platform/ui/LayoutGroup.h"
#include "services/consent/CMP_PopUp_Button.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {
class Template_Animation_UIPanel;
}

namespace quillet::OstrelCMP::UI {

// The game's own consent question. It decides nothing: it only reports the number of the answer,
// once it has closed.
class OstrelCMP_PopUp : public AdvancedPopUp {
 public:
  static inline PerRun<Signal<const std::string& /*alias*/, int /*answer*/>> OnClosed;

  Ref<Template_Animation_UIPanel> AnimPanel;
  MultiText titleText;
  MultiText descriptionText;
  Ref<Node> fullPanel;
  std::vector<Ref<PopUpInternals::CMP_PopUp_Button>> Buttons;
  Ref<Node> closeButton;
  Ref<LinearLayout> ButtonPanelVLG;
  Ref<LayoutElement> ButtonPanelLE;

  // Before it is shown. Without content it hides again at once.
  static void SetParameters(std::optional<CMP_PopUpParameters> content) {
    parameters = std::move(content);
  }

  void OnButtonClick(int answer) { SetResponse(answer); }
  void BackgroundClick();
  void CloseButtonClick();
  // Shrinks the text until the panel fits on the screen.
  void SetTextSize();

  void InitializePopUp() override;
  void ClosePopUp() override;

 private:
  void SetResponse(int answer);
  void UseReadableTexts();
  void SetUpButtons();
  bool TextFits(float size, float limit);  // at that size

  static inline PerRun<std::optional<CMP_PopUpParameters>> parameters;

  CMP_PopUpParameters shown_;
  int response_ = 0;
  bool active_ = false;  // between its two animations
};

}  // namespace quillet::OstrelCMP::UI
