/*
 * Looks up texts in the current store's table and keeps the selected language. A lookup finds the
 * key's row, TextOr picks the text for a language, and Substitute turns the stored form into the
 * shown one. Language::Unknown stands for the selected language in these lookups. The choice
 * itself lives in the settings record, and ChangeLanguage updates that record before it tells the
 * listeners.
 */
#include "DovrinLocalization/Localization.h"

#include <fmt/core.h>

#include "DovrinLocalization/LocalizationPrefs.h"
#include "DovrinLocalization/TranslationTable.h"
#include "foundation/trace/Trace.h"
#include "game/level/GameController.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

constexpr size_t kCountedMarkers = 5;

std::string Marker(size_t number) { return fmt::format("#{}#", number); }

std::string Substitute(std::string_view pattern, const Localization::Arguments& arguments) {
  std::string text = Strings::Replace(pattern, ";", ",");
  text = Strings::Replace(Strings::Replace(text, "#r#", "\n"), "\\n", "\n");
  for (size_t number = 0; const std::string& argument : arguments) {
    const std::string marker = Marker(++number);
    const size_t place = text.find(marker);
    if (place != text.npos) text.replace(place, marker.size(), argument);
  }
  return text;
}

// Tries the wanted language, then English, then answers `otherwise`. The result is a view into the
// row or into `otherwise`, so it must not outlive them.
std::string_view TextOr(std::string_view otherwise, const TranslationTable::Row& row,
                        Language language) {
  if (language == Language::Unknown) language = Localization::SelectedLanguage();
  const std::string* text = row.Find(language);
  if (!text) text = row.Find(Localization::defaultLanguage);
  return text ? *text : otherwise;
}

}  // namespace

// Goes through local(), so a first call may start the lazy load. Until a table is there the shared
// empty one is answered, which lets callers search without a null check.
const TranslationTable& Localization::GetDictionary() {
  static const TranslationTable empty;
  return local().dict ? *local().dict : empty;
}

std::string Localization::Translate(std::string_view key, const Arguments& list) {
  return Translate(key, Language::Unknown, list);
}

std::string Localization::Translate(std::string_view key, Language language,
                                    const Arguments& list) {
  // A missing table answers the key itself, unlike a missing key in a loaded table, which answers
  // kNoSuchKey.
  if (!local().dict) {
    Trace::LogError("No Dict");
    return std::string(key);
  }
  const auto* row = GetDictionary().Find(key);
  return row ? Substitute(TextOr(kNoSuchLanguage, *row, language), list) : kNoSuchKey;
}

std::string Localization::TranslateNoError(std::string_view key) {
  const auto* row = GetDictionary().Find(key);
  return row ? Substitute(TextOr(key, *row, Language::Unknown), {}) : std::string(key);
}

bool Localization::KeyExists(std::string_view key) { return GetDictionary().Find(key) != nullptr; }

// Counts different markers, not occurrences: "#1# #1# #3#" gives 2. A missing key gives 0.
int Localization::KeyHasParameters(std::string_view key, Language language) {
  const auto* row = GetDictionary().Find(key);
  const std::string_view text = row ? TextOr(key, *row, language) : "";
  int count = 0;
  for (size_t number = 1; number <= kCountedMarkers; ++number) {
    count += Strings::Contains(text, Marker(number));
  }
  return count;
}

// Compares the stored texts, in which a comma is still a semicolon.
Language Localization::CompareToAllLanguages(std::string_view key, std::string_view toCompare) {
  const auto* row = GetDictionary().Find(key);
  if (!row) return Language::Unknown;
  for (const auto& [language, text] : row->texts) {
    if (Unicode::ToUpper(text) == Unicode::ToUpper(toCompare)) return language;
  }
  return Language::Unknown;
}

std::vector<std::string> Localization::GetAllKeysAs(std::string_view text, bool ignoreCase) {
  const std::string piece = ignoreCase ? Unicode::ToUpper(text) : std::string(text);
  std::vector<std::string> keys;
  for (const auto& row : GetDictionary().Rows()) {
    if (Strings::Contains(row.key, piece)) keys.push_back(row.key);
  }
  return keys;
}

// The two lists run in parallel: entry i of the first is the code for text i of the second. Texts
// come as stored, without Substitute.
std::optional<Localization::RawKeyValue> Localization::GetRawKeyValue(std::string_view key) {
  const auto* row = GetDictionary().Find(key);
  if (!row) return std::nullopt;
  RawKeyValue grid;
  for (const auto& [language, text] : row->texts) {
    grid[0].push_back(LanguageShortCodes(language).front());
    grid[1].push_back(text);
  }
  return grid;
}

// Asking for the record also starts its load. Until that ends, the level's Test_Language answers
// if there is a level, and Unknown otherwise.
Language Localization::SelectedLanguage() {
  if (const LocalizationPrefs* prefs = local().myPreferences()) return prefs->selectedLanguage;
  if (const GameController* level = GameController::i()) return level->Test_Language;
  Trace::LogError("LOC: Localization NOT PROPERLY INITIALIZED");
  return Language::Unknown;
}

void Localization::ChangeLanguage(Language language) {
  Trace::Log("LOC: Cambiando Lenguaje a " + LanguageToString(language));
  // The record holds the choice, so an early one cannot wait for it to load.
  auto& prefs = local()._myPrefs;
  if (!prefs) prefs = Resources::Load<LocalizationPrefs>(prefsPathFromResources);
  // The exchange stores the new language and yields the old one, so choosing the current language
  // again fires nothing. The record is already updated when the event fires, so listeners that ask
  // SelectedLanguage get the new one.
  if (!prefs || std::exchange(prefs->selectedLanguage, language) == language) return;
  OnLanguageChange->Fire(language);
  Trace::RegisterCrashlyticsCustomKey("user_language", LanguageToString(language));
}

bool Localization::IsLanguagePresent(Language language) {
  const auto& rows = GetDictionary().Rows();
  return !rows.empty() && rows.front().Find(language);
}

bool Localization::IsLanguagePresent(std::string_view name) {
  return IsLanguagePresent(StringToLanguage(name));
}

// Keeps the order of GetAllSystemLanguages, so an index fits both lists.
std::vector<std::string> Localization::GetAllLanguages() {
  std::vector<std::string> codes;
  for (const Language language : GetAllSystemLanguages()) {
    codes.push_back(LanguageShortCodes(language).front());
  }
  return codes;
}

std::vector<Language> Localization::GetAllSystemLanguages() {
  return GetDictionary().AvalaibleLanguages();
}

}  // namespace quillet
