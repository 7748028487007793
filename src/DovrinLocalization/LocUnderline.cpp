/*
 * Builds the click area over a piece of a link and passes its clicks on. Build wires the button to
 * click, and Initialize then supplies the address, handler and height.
 */
#include "DovrinLocalization/LocUnderline.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace quillet {

LocUnderline& LocUnderline::Build(Node& parent) {
  auto& underline = parent.AddChild("Underline").Add<LocUnderline>();
  Node& area = underline.node().AddChild("Link").Pivoted(kBottom).Span(kBottomLeft, kBottomRight);
  area.Add<HitArea>();
  area.Add<Button>().onClick.Add(&underline, &LocUnderline::click);
  underline.buttonRT = area;
  return underline;
}

void LocUnderline::Initialize(std::string address, ClickHandler handler, float height) {
  link = std::move(address);
  onClick = std::move(handler);
  if (buttonRT) buttonRT->SetSize(kVertical, height);
  if (debugClickZone) debugClickZone->SetActive(false);
}

void LocUnderline::click() {
  // Until Initialize has given both an address and a handler, a click does nothing.
  if (!link.empty() && onClick) onClick(link);
}

}  // namespace quillet
