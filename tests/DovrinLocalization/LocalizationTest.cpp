/*
 * Checks the translation store: lookups and their fallbacks, the choice of language, loading and
 * fonts. Most tests call StartIn, which loads a small table of English, Spanish and French, and
 * then ask Localization's static functions. Two tests touch the store before it is initialized,
 * where the first use begins a load that ends some frames later.
 */
#include <gmock/gmock.h>

#include "DovrinLocalization/LocalizableString.h"
#include "DovrinLocalization/LocalizationPrefs.h"
#include "DovrinLocalization/TranslatingTest.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Unicode.h"

namespace quillet {
namespace {

using enum Language;
using testing::ElementsAre;
using LocalizationTest = TranslatingTest;

TEST_F(LocalizationTest, TranslatesWithArgumentsAndFallsBackToEnglish) {
  StartIn(Spanish);
  EXPECT_EQ(Localization::Translate("<SWAP>", {"a", "b"}), "a y b");
  // A mark is replaced only where it first occurs, so the second #1# of the English text stays.
  EXPECT_EQ(Localization::Translate("<SWAP>", English, {"a", "b"}), "b-a #1#");
  // The table has no German, so the English text is used; its semicolon becomes a comma, and both
  // #r# and the written backslash and n become line breaks.
  EXPECT_EQ(Localization::Translate("<LINES>", German, {}), "a, b\nc\nd");
  EXPECT_EQ(Localization::Translate("<ABSENT>"), "[er2]");
  EXPECT_EQ(Localization::TranslateNoError("<ABSENT>"), "<ABSENT>");
  EXPECT_EQ(LocalizableString("<YES>").GetString(), "Sí");
  EXPECT_EQ(LocalizableString("<YES>", false).GetString(), "<YES>");
}

TEST_F(LocalizationTest, AnswersQuestionsAboutTheTable) {
  StartIn(French);
  // The repeated #1# in the English text is not counted again, nor does the #6# in the French text
  // raise the number.
  EXPECT_EQ(Localization::KeyHasParameters("<SWAP>"), 2);
  EXPECT_EQ(Localization::CompareToAllLanguages("<YES>", "SÍ"), Spanish);
  EXPECT_THAT(Localization::GetAllKeysAs("es>", true), ElementsAre("<YES>", "<LINES>"));
  EXPECT_THAT(Localization::GetRawKeyValue("<YES>").value(),
              ElementsAre(Localization::GetAllLanguages(), ElementsAre("Yes", "Sí", "Oui")));
  EXPECT_TRUE(Localization::IsLanguagePresent("FRA"));
  EXPECT_FALSE(Localization::IsLanguagePresent(German));
  EXPECT_EQ(Unicode::Length(Localization::GetRandomCharacter()), 1u);
}

TEST_F(LocalizationTest, CodesAndNamesMatchExactly) {
  const std::pair<const char*, Language> cases[] = {
      {"HU", Hungarian}, {"Hungarian", Hungarian},     {"Hugarian", Hungarian},
      {"en", Unknown},   {"ZH-T", ChineseTraditional}, {"Hindi", Unknown}};
  for (const auto& [name, language] : cases) {
    EXPECT_EQ(Localization::StringToLanguage(name), language) << name;
  }
  EXPECT_THAT(Localization::LanguageShortCodes(Hindi), ElementsAre("UNK"));
  // The enum's number is what gets written, so a language inserted ahead of Unknown would change
  // it.
  EXPECT_EQ(ToJson(Unknown), Json(43));
}

TEST_F(LocalizationTest, OnlyARealChangeIsAnnounced) {
  StartIn(English);
  std::vector<Language> heard;
  Localization::OnLanguageChange->Add([&](Language language) { heard.push_back(language); });
  // EN is already the language and Spanish repeats ES, so neither is announced; a name that
  // matches nothing selects Unknown, which reads the English texts.
  for (const char* name : {"EN", "ES", "Spanish", "nonsense"}) Localization::ChangeLanguage(name);
  EXPECT_THAT(heard, ElementsAre(Spanish, Unknown));
  EXPECT_EQ(Localization::Translate("<YES>"), "Yes");
}

TEST_F(LocalizationTest, ANewPlayerGetsTheDevicesLanguageIfTheTableHasIt) {
  for (const auto& [device, expected] : {std::pair{"fr", French}, {"de", English}, {"", English}}) {
    Settings().language = device;
    Language stored = Unknown;
    // For a new profile the device's language outranks the Spanish passed in, and English serves
    // where the table lacks it.
    Localization::Initialize(nullptr, Spanish, true, [&](Language chosen) { stored = chosen; });
    EXPECT_EQ(stored, expected) << device;
    EXPECT_EQ(Localization::SelectedLanguage(), expected);
  }
}

TEST_F(LocalizationTest, UsedEarlyTheStoreLoadsItselfAndCleansUp) {
  int notices = 0;
  Localization::AfterInitialize->Add([&] { ++notices; });
  // The first use only begins the load, so the key comes back until frames have passed.
  EXPECT_EQ(Localization::TranslateNoError("<YES>"), "<YES>");
  Frames(3);
  EXPECT_EQ(Localization::TranslateNoError("<YES>"), "Yes");
  EXPECT_EQ(Scenes::Persistent().Find("_LocLoader"), nullptr);
  StartIn(French);
  EXPECT_EQ(notices, 1);
}

TEST_F(LocalizationTest, ALazyLoadLeavesTheModulesStoreAlone) {
  Localization::local();
  StartIn(French);
  const TranslationTable* table = &Localization::GetDictionary();
  Frames(3);
  // The same address means that the pending load did not put its own table in place of this one.
  EXPECT_EQ(&Localization::GetDictionary(), table);
  EXPECT_EQ(Localization::Translate("<YES>"), "Oui");
}

TEST_F(LocalizationTest, WithoutATableOrARecordKeysStandForThemselves) {
  const auto prefs = std::make_shared<LocalizationPrefs>();
  prefs->LocalizationCSV = "Absent";
  Localization::Initialize(prefs, French, false, nullptr);
  EXPECT_FALSE(*Localization::Initilized);
  EXPECT_EQ(Localization::Translate("<YES>"), "<YES>");

  Resources::Provide<LocalizationPrefs>("LocalizationPrefs", nullptr);
  StartIn(French);
  EXPECT_EQ(Localization::SelectedLanguage(), Unknown);
  EXPECT_EQ(Localization::Get_Font_Auto("default"), nullptr);
}

TEST_F(LocalizationTest, AFormatsFontFallsBackToTheCommonOneAndThenToTheDefault) {
  const auto prefs = std::make_shared<LocalizationPrefs>();
  ParseRecord(R"({"DefaultFont": "Mplus2-Bold", "FontFormats": [{"formatAlias": "title", "fonts":
      {"_keys": ["English", "Unknown"], "_values": ["Mplus2-Medium", "Mplus2-ExtraBold"]}}]})",
              *prefs);
  Localization::Initialize(prefs, French, false, nullptr);
  // French has no font of its own in this format: Get_Font_Auto then takes the one listed under
  // Unknown, while Get_Font for German goes straight to DefaultFont.
  EXPECT_EQ(Localization::Get_Font("EN", "title")->Name(), "Mplus2-Medium");
  EXPECT_EQ(Localization::Get_Font_Auto("title")->Name(), "Mplus2-ExtraBold");
  EXPECT_EQ(Localization::Get_Font("DE", "title")->Name(), "Mplus2-Bold");
  EXPECT_EQ(Localization::Get_Font(English, "other")->Name(), "Mplus2-Bold");
  EXPECT_FALSE(Localization::HasSpecialFont(French, "title"));
  EXPECT_EQ(Localization::DefaultFormat(), "title");
}

}  // namespace
}  // namespace quillet
