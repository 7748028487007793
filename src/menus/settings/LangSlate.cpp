#include "menus/settings/LangSlate.h"

#include "platform/engine/Node.h"

namespace quillet {
namespace {

// Every slate is as wide as the others, the selected one too, so that the row's view holds a whole
// number of them.
constexpr float kWidth = 240;

}  // namespace

void LangSlate::SetTo(bool Active) {
  active = Active;
  ShowLook();
  myLE->SetSizes(kHorizontal, {.min = kWidth, .preferred = kWidth});
  MainRT->SetSize(kHorizontal, kWidth);
}

void LangSlate::ForceDeactivateAll(bool deactivate) {
  ForceDeactive = deactivate;
  ShowLook();
}

void LangSlate::ShowLook() {
  ActiveGO->SetActive(active && !ForceDeactive);
  InactiveGO->SetActive(!active && !ForceDeactive);
}

void LangSlate::SetXPivot(float pivot) {
  MainRT->SetPivot({pivot, 0.5f});
  FixMain();
}

void LangSlate::SetScale(float scale) { MainRT->SetScale({scale, 1}); }

void LangSlate::FixMain() {
  MainRT->SetAnchoredPosition({(MainRT->Pivot().x - 0.5f) * MainRT->Size().x, 0});
}

}  // namespace quillet
