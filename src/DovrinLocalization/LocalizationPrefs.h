#pragma once

#include <string>
#include <vector>

#include "DovrinLocalization/LanguageMap.h"
#include "platform/ui/Font.h"

namespace quillet {

using FontLanguage_Dictionary = LanguageMap<Font>;

// A role that text plays, such as a heading, and its font in each language.
struct fontformatWrapper {
  std::string formatAlias = "default";
  FontLanguage_Dictionary fonts;
  QUILLET_RECORD(fontformatWrapper, (), formatAlias, fonts);
};

using SerializableDictionaryFormat = SerializableDictionary<std::string, fontformatWrapper>;

// The language settings. The record also holds the selected language, for the length of the run.
struct LocalizationPrefs {
  bool autoInitRC = false;
  bool useSystemDefault = false;  // a new player gets the device's language, if the table has it
  Language defaultLanguage = Language::English;  // for fonts only
  const Font* DefaultFont = nullptr;
  std::vector<fontformatWrapper> FontFormats;
  std::string LocalizationCSV;  // the name of a table to read in place of "Localization"
  Language selectedLanguage = Language::English;

  QUILLET_RECORD(LocalizationPrefs, (), autoInitRC, useSystemDefault, defaultLanguage, DefaultFont,
                 FontFormats, LocalizationCSV, selectedLanguage);
};

}  // namespace quillet
