#pragma once

#include <string>
#include <vector>

#include "DovrinLocalization/Language.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Text.h"

namespace quillet {

// Everything that decides how a text looks, for turning a plain text into a translated one.
struct dataInternalText {
  explicit dataInternalText(const Text& source)
      : text(source.GetText()),
        color(source.GetColor()),
        style(source.Style()),
        raycastTarget(source.HitTarget()) {}

  std::string text;
  Color color;
  TextStyle style;
  bool raycastTarget;
};

// A text that shows the translation of its key, and follows the language while it is enabled. A key
// that has no translation leaves the text as it was.
class LocalizationText : public Text {
 public:
  std::string Key;
  bool UseDefaultFont = false;
  bool UseAutoFont = true;               // every translation sets the font
  std::string Format_alias = "default";  // one of the formats of "LocalizationPrefs"
  bool ForceAllCaps = false;
  Signal<const std::string&> OnTranslated;  // after each build of the mesh

  // With the arguments that were last given.
  void Translate(Language language = Language::Unknown);
  void Translate(Language language, std::vector<std::string> arguments);
  // Without arguments. The key replaces `Key` only if the table has it.
  void Translate(std::string_view key, Language language = Language::Unknown);
  void SetMyFont();
  void CopyFromText(const dataInternalText& source);

  void OnEnabled() override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  std::vector<std::string> oldArguments;
};

// Puts a key's translation into a text, or logs why there is none.
void ShowTranslation(Text& text, const std::string& key, Language language,
                     const std::vector<std::string>& arguments, bool allCaps);

}  // namespace quillet
