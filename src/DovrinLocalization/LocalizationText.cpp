/*
 * Shows the translation of a key in a text component. FollowLanguage calls Translate, which sets
 * the font, remembers the arguments and leaves the rest to ShowTranslation. Later language changes
 * reuse the remembered key and arguments.
 */
#include "DovrinLocalization/LocalizationText.h"

#include "DovrinLocalization/Localization.h"
#include "platform/engine/Log.h"
#include "platform/engine/Unicode.h"

namespace quillet {

void ShowTranslation(Text& text, const std::string& key, Language language,
                     const std::vector<std::string>& arguments, bool allCaps) {
  if (key.empty()) return;
  // Resolved here, so that the error below names the language that was tried.
  if (language == Language::Unknown) language = Localization::SelectedLanguage();
  const std::string translation = Localization::Translate(key, language, arguments);
  if (translation == Localization::kNoSuchKey) {
    Log::Error("Localization Error: Key not found: " + key);
  } else if (translation == Localization::kNoSuchLanguage) {
    Log::Error("Localization Error: Language not found: " + EnumName(language));
  } else {
    // Capitals are applied last, so they cover the arguments too. With no table at all, Translate
    // answers the key, and that is shown.
    text.SetText(allCaps ? Unicode::ToUpper(translation) : translation);
  }
}

void LocalizationText::OnEnabled() {
  Text::OnEnabled();
  FollowLanguage(this);
}

void LocalizationText::Translate(Language language) {
  // Stand-ins show the place of arguments that were never given.
  if (oldArguments.empty()) oldArguments = {"arg1", "arg2", "arg3"};
  // Passed by value, so the move back into `oldArguments` works on a copy.
  Translate(language, oldArguments);
}

void LocalizationText::Translate(Language language, std::vector<std::string> arguments) {
  SetMyFont();
  oldArguments = std::move(arguments);
  ShowTranslation(*this, Key, language, oldArguments, ForceAllCaps);
}

void LocalizationText::Translate(std::string_view key, Language language) {
  SetMyFont();
  // A key that the table lacks is ignored, and the old one is shown again. Markers such as "#1#"
  // stay in the text, as no arguments are passed.
  if (Localization::KeyExists(key)) Key = key;
  ShowTranslation(*this, Key, language, {}, ForceAllCaps);
}

void LocalizationText::SetMyFont() {
  if (!UseAutoFont) return;
  const Font* font =
      UseDefaultFont ? Localization::Get_Font_Default() : Localization::Get_Font_Auto(Format_alias);
  // No font is found before the settings record has loaded; the text then keeps the one it has.
  if (font) Set(&TextStyle::font, font);
}

// Leaves `Key` alone, so a later translation can replace the copied text.
void LocalizationText::CopyFromText(const dataInternalText& source) {
  SetText(source.text);
  SetColor(source.color);
  SetStyle(source.style);
  SetHitTarget(source.raycastTarget);
}

void LocalizationText::BuildMesh(Mesh& mesh) {
  // The mesh is built first, so listeners are called with it finished.
  Text::BuildMesh(mesh);
  OnTranslated.Fire(GetText());
}

}  // namespace quillet
