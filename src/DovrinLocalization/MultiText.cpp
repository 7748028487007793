/*
 * Spreads each write over those of the three text references that are set. The setters go through
 * RequiredTargets, which throws when there is none; CanDraw and the dirty marks go through Targets
 * and accept an empty handle.
 */
#include "DovrinLocalization/MultiText.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/Unicode.h"
#include "platform/ui/Font.h"

namespace quillet {

std::vector<Text*> MultiText::Targets() const {
  // This order decides which target First() reads when several are set.
  std::vector<Text*> targets{normalText.Get(), tmpText.Get(), locText.Get()};
  std::erase(targets, nullptr);
  return targets;
}

std::vector<Text*> MultiText::RequiredTargets() const {
  if (!*this) throw std::runtime_error("MultiText Reference is null");
  return Targets();
}

bool MultiText::CanDraw(std::string_view text) const {
  const std::u32string characters = Unicode::Decode(text);
  // Without any target this is true, as for any empty list.
  return std::ranges::all_of(Targets(), [&](const Text* target) {
    const Font* font = target->Style().font ? target->Style().font : Fonts::Default();
    // Control characters pass like the space, so a line break needs no glyph.
    return font && std::ranges::all_of(characters, [font](char32_t character) {
             return character <= U' ' || font->Has(character);
           });
  });
}

void MultiText::SetText(const std::string& text) const {
  for (Text* target : RequiredTargets()) target->SetText(text);
}

void MultiText::SetFontSize(float size) const {
  for (Text* target : RequiredTargets()) {
    // A size of 20.7 stays so for tmpText and becomes 20 for the others.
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
