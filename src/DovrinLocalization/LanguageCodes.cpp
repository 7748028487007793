// The part of Localization that needs no store: the languages' names, codes and alphabets.

#include <algorithm>
#include <map>

#include "DovrinLocalization/Localization.h"
#include "platform/engine/Random.h"
#include "platform/engine/Record.h"
#include "platform/engine/Service.h"
#include "platform/engine/Unicode.h"
#include "platform/services/Device.h"

namespace quillet {
namespace {

using enum Language;

// The first code of each is the one that keys the game's tables. Hindi has none.
const std::map<Language, std::vector<std::string>>& ToShort() {
  // Codes are upper case and matched exactly, and each must belong to one language only, because
  // the lookup stops at the first match in enum order. The first code also heads the language's
  // column in WriteCSV, so changing it changes the files written.
  static const std::map<Language, std::vector<std::string>> codes = {
      {Afrikaans, {"AF", "AFR"}},
      {Arabic, {"AR", "ARA"}},
      {Basque, {"EU", "BAQ", "BAS", "EUS"}},
      {Belarusian, {"BE", "BEL"}},
      {Bulgarian, {"BG", "BUL"}},
      {Catalan, {"CA", "CAT"}},
      {Chinese, {"ZH", "CHI", "ZHO"}},
      {Czech, {"CS", "CZE", "CZ", "CES"}},
      {Danish, {"DA", "DAN"}},
      {Dutch, {"NL", "DUT", "NLD"}},
      {English, {"EN", "ENG"}},
      {Estonian, {"ET", "EST"}},
      {Faroese, {"FO", "FAO"}},
      {Finnish, {"FI", "FIN"}},
      {French, {"FR", "FRE", "FRA"}},
      {German, {"DE", "DEU", "GER"}},
      {Greek, {"EL", "GRC", "GRE", "GRK", "ELL"}},
      {Hebrew, {"HE", "HEB"}},
      {Hungarian, {"HU", "HUN"}},
      {Icelandic, {"IS", "ICE", "ISL"}},
      {Indonesian, {"ID", "IND"}},
      {Italian, {"IT", "ITA"}},
      {Japanese, {"JA", "JP", "JPN"}},
      {Korean, {"KO", "KOR"}},
      {Latvian, {"LV", "LAV"}},
      {Lithuanian, {"LT", "LIT"}},
      {Norwegian, {"NO", "NOR"}},
      {Polish, {"PL", "POL"}},
      {Portuguese, {"PT", "POR"}},
      {Romanian, {"RO", "RON", "RUM"}},
      {Russian, {"RU", "RUS"}},
      {SerboCroatian, {"SH", "HBS", "SRP", "SCC"}},
      {Slovak, {"SK", "SLK", "SLO"}},
      {Slovenian, {"SL", "SLV"}},
      {Spanish, {"ES", "SPA"}},
      {Swedish, {"SV", "SWE"}},
      {Thai, {"TH", "THA"}},
      {Turkish, {"TR", "TUR"}},
      {Ukrainian, {"UK", "UKR"}},
      {Vietnamese, {"VI", "VIE"}},
      {ChineseSimplified, {"ZH-S", "ZH-HANS"}},
      {ChineseTraditional, {"ZH-T", "ZH-HANT"}},
      {Unknown, {"UNK"}},
  };
  return codes;
}

// The views point at string literals, so they stay valid. Accented and Cyrillic letters take two
// bytes each in UTF-8: the 33 Russian letters fill 66 bytes, so split the text into characters
// before indexing it.
std::string_view AlphabetOf(Language language) {
  switch (language) {
    case French:
      return "ABCDEFGHIJKLMNOPQRSTUVWXYZÇ";
    case German:
      return "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß";
    case Portuguese:
      return "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÂÊÔÃÕÀÜÇ";
    case Russian:
      return "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    case Spanish:
      return "ABCDEFGHIJKLMNOPQRSTUVWXYZÑ";
    default:
      // Languages without a case above, Greek and Japanese among them, get the plain Latin
      // letters.
      return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  }
}

}  // namespace

// Accepts any listed code or the enum's own name, with case mattering: "EN", "ENG" and "English"
// all give English, while "en" gives Unknown.
Language Localization::StringToLanguage(std::string_view name) {
  if (name == "Hugarian") return Hungarian;  // some tables spell it so
  for (const auto& [language, codes] : ToShort()) {
    if (std::ranges::count(codes, name) > 0 || EnumName(language) == name) return language;
  }
  return Unknown;
}

// Gives the enum name, such as "ChineseSimplified", not a code.
std::string Localization::LanguageToString(Language language) { return EnumName(language); }

const std::vector<std::string>& Localization::LanguageShortCodes(Language language) {
  // A language without a row borrows the one under Unknown, so Hindi answers "UNK". That row must
  // stay, as `at` throws without it.
  return ToShort().at(ToShort().contains(language) ? language : Unknown);
}

const std::vector<std::string>& Localization::LanguageShortCodes(std::string_view name) {
  return LanguageShortCodes(StringToLanguage(name));
}

// Compares meanings, not spellings: "FR" equals "French". Two strings that are both unrecognized
// also compare equal, since each becomes Unknown.
bool Localization::AreTheseSameLanguageStrings(std::string_view a, std::string_view b) {
  return StringToLanguage(a) == StringToLanguage(b);
}

Language Localization::DeviceLanguage() {
  // Upper case comes first because the table is matched exactly: "en" becomes "EN" and then
  // English. A code not in the table gives Unknown.
  return StringToLanguage(Unicode::ToUpper(Service<Device>().LanguageCode()));
}

std::string Localization::GetRandomCharacter() {
  // Splitting by character keeps "Ñ" whole: Spanish yields 27 entries from 28 bytes.
  const std::vector<std::string> letters = Unicode::Characters(AlphabetOf(SelectedLanguage()));
  return letters[Random::Range(0, static_cast<int>(letters.size()))];
}

}  // namespace quillet
