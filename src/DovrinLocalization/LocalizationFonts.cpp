// The part of Localization that picks a font for a language.

#include "DovrinLocalization/Localization.h"
#include "DovrinLocalization/LocalizationPrefs.h"

namespace quillet {
namespace {

// Answers the first format with that alias, or null without a record or a match. The pointer leads
// into the record's vector, so it must not be kept past a change to FontFormats.
const fontformatWrapper* FindFormat(const LocalizationPrefs* prefs, std::string_view alias) {
  if (!prefs) return nullptr;
  const auto found = std::ranges::find(prefs->FontFormats, alias, &fontformatWrapper::formatAlias);
  return found == prefs->FontFormats.end() ? nullptr : &*found;
}

}  // namespace

// Reads `_l` directly because local() would create a store and start its loads.
const LocalizationPrefs* Localization::LoadedPrefs() {
  return *_l ? (*_l)->_myPrefs.get() : nullptr;
}

const Font* Localization::Get_Font(Language language, std::string_view formatAlias) {
  const fontformatWrapper* format = FindFormat(LoadedPrefs(), formatAlias);
  if (!format) return Get_Font_Default();
  // The fallback language here is the record's own, not Localization::defaultLanguage. The record
  // cannot be null, since a format was found in it.
  const Font* font = BestFor(format->fonts, language, LoadedPrefs()->defaultLanguage);
  return font ? font : Get_Font_Default();
}

const Font* Localization::Get_Font(std::string_view language, std::string_view formatAlias) {
  const Language wanted = StringToLanguage(language);
  // The record is checked first because GetAllSystemLanguages goes through local(), which could
  // start a load. A language that the table lacks gets the default font, even if the format has a
  // font for it.
  const bool available = LoadedPrefs() && std::ranges::count(GetAllSystemLanguages(), wanted) > 0;
  return available ? Get_Font(wanted, formatAlias) : Get_Font_Default();
}

const Font* Localization::Get_Font_Auto(std::string_view formatAlias) {
  // The check comes before SelectedLanguage for the same reason: that call goes through local()
  // too.
  return LoadedPrefs() ? Get_Font(SelectedLanguage(), formatAlias) : nullptr;
}

const Font* Localization::Get_Font_Default() {
  return LoadedPrefs() ? LoadedPrefs()->DefaultFont : nullptr;
}

// Asks for an entry under exactly this language, with no fallback.
bool Localization::HasSpecialFont(Language language, std::string_view formatAlias) {
  const fontformatWrapper* format = FindFormat(LoadedPrefs(), formatAlias);
  return format && format->fonts.ContainsKey(language);
}

bool Localization::FontFormatExists(std::string_view formatAlias) {
  return FindFormat(LoadedPrefs(), formatAlias) != nullptr;
}

std::vector<std::string> Localization::GetAllFormatAliases() {
  std::vector<std::string> aliases;
  if (!LoadedPrefs()) return aliases;
  for (const auto& format : LoadedPrefs()->FontFormats) aliases.push_back(format.formatAlias);
  return aliases;
}

// The first format in the record's order, or an empty text if there is none.
std::string Localization::DefaultFormat() {
  const std::vector<std::string> aliases = GetAllFormatAliases();
  return aliases.empty() ? "" : aliases.front();
}

}  // namespace quillet
