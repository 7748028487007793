#include "DovrinLocalization/MultiText.h"

#include <stdexcept>

namespace quillet {

std::vector<Text*> MultiText::Targets() const {
  std::vector<Text*> targets{normalText.Get(), tmpText.Get(), locText.Get()};
  std::erase(targets, nullptr);
  return targets;
}

std::vector<Text*> MultiText::RequiredTargets() const {
  if (!*this) throw std::runtime_error("MultiText Reference is null");
  return Targets();
}

void MultiText::SetText(const std::string& text) const {
  for (Text* target : RequiredTargets()) target->SetText(text);
}

void MultiText::SetFontSize(float size) const {
  for (Text* target : RequiredTargets()) {
    target->Set(&TextStyle::size, target == tmpText.Get() ? size : std::floor(size));
  }
}

void MultiText::SetColor(Color color) const {
  for (Text* target : RequiredTargets()) target->SetColor(color);
}

void MultiText::SetEnabled(bool enabled) const {
  for (Text* target : RequiredTargets()) target->SetEnabled(enabled);
}

void MultiText::SetVerticesDirty() const {
  for (Text* target : Targets()) target->SetMeshDirty();
}

void MultiText::SetAllDirty() const {
  SetVerticesDirty();
  for (Text* target : Targets()) Layout::MarkDirty(target->node());
}

}  // namespace quillet
