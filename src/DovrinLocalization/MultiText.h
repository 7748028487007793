#pragma once

#include <string>
#include <vector>

#include "DovrinLocalization/LocalizationText.h"

namespace quillet {

// One handle for a plain, an advanced or a self-translating text. It reads the first target that is
// set and writes all of them. Without any target, its properties throw.
struct MultiText {
  Ref<Text> normalText;
  Ref<Text> tmpText;
  Ref<LocalizationText> locText;

  const std::string& text() const { return First().GetText(); }
  void SetText(const std::string& text) const;
  float fontSize() const { return First().Style().size; }
  void SetFontSize(float size) const;  // only the advanced text keeps a fraction
  int fontSize_int() const { return static_cast<int>(fontSize()); }
  Color color() const { return First().GetColor(); }
  void SetColor(Color color) const;
  bool enabled() const { return First().Enabled(); }
  void SetEnabled(bool enabled) const;
  Node& node() const { return First().node(); }

  // Whether the fonts of all its targets have every character of the text that is not a space.
  bool CanDraw(std::string_view text) const;

  void SetVerticesDirty() const;
  void SetAllDirty() const;  // the layout too

  explicit operator bool() const { return normalText || tmpText || locText; }
  bool operator==(std::nullptr_t) const { return !*this; }
  bool operator==(const MultiText& other) const { return this == &other && *this; }

 private:
  std::vector<Text*> Targets() const;
  std::vector<Text*> RequiredTargets() const;
  Text& First() const { return *RequiredTargets().front(); }
};

}  // namespace quillet
