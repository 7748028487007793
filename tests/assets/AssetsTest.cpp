// Whatever the sources and the settings name, the assets must have.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "assets/Literals.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Font.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// A file that cannot be opened reads as an empty string, not as an error, so callers notice it by
// the contents they miss.
std::string Read(const fs::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Throws if the folder does not exist. The order of the files is unspecified, so callers must not
// depend on it.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

bool IsTranslationKey(const Literal& literal) {
  const std::string& text = literal.text;
  // The capital after '<' tells a key from a style tag such as "<b>" or "</b>".
  if (text.size() < 3 || text[0] != '<' || text[1] < 'A' || text[1] > 'Z') return false;
  // A whole key has its first '>' at the very end, so "<PLAY> now" is none. A prefix such as
  // "<TIP_" has usually lost its '>' and passes without one.
  return literal.prefix || text.find('>') == text.size() - 1;
}

bool IsSoundAlias(const Literal& literal) {
  // The text is empty when a literal starts with its placeholder, and then there is nothing to
  // look up. Spaces, '<' and '/' mark sentences, translation keys and paths.
  if (literal.text.empty() || literal.text.find_first_of(" </") != std::string::npos) return false;
  // Case and underscores are evened out so that C++ names and JSON fields meet the same endings:
  // "open_Sound" and "openSound" both become "opensound". A bare "Play", as from `animator.Play`,
  // matches none of them.
  const std::string name = Unicode::ToLower(Strings::Replace(literal.name, "_", ""));
  return name == "soundsystem::play" || name.ends_with("sound") || name.ends_with("clipalias") ||
         name.ends_with("musicalias") || Strings::Contains(name, "soundalias");
}

// Unlike the sound test, this one compares the names with their case and underscores as written.
bool IsImageKey(const Literal& literal) {
  return !literal.text.empty() &&
         (literal.name.ends_with("GetImage") || literal.name.ends_with("Sprite_Key") ||
          literal.name.ends_with("ImageDictionary::GetColor") ||
          literal.name.ends_with("Color_Key"));
}

// Those of the chosen literals that are not among the known names.
template <class Chosen>
Names Missing(const std::vector<Literal>& literals, Chosen chosen, const Names& known) {
  Names missing;
  for (const Literal& literal : literals) {
    if (!chosen(literal)) continue;
    // Names that share a prefix stand together in the sorted set, starting at the lower bound, so
    // one look is enough. Among "<PLAY>" and "<TIP_1>", the prefix "<TIP_" lands on "<TIP_1>" and
    // is found; "<QUEST_" lands there too but does not begin it, so it is missing.
    const auto nearest = known.lower_bound(literal.text);
    const bool found = literal.prefix ? nearest != known.end() && nearest->starts_with(literal.text)
                                      : known.contains(literal.text);
    if (!found) missing.insert(literal.text + " at " + literal.place);
  }
  return missing;
}

TEST(AssetScanTest, FindsWhatIsAskedForAndMissing) {
  const auto literals = FindLiterals(R"(// "<IN_A_COMMENT>"
      Label('"', "<PLAY>", "<GONE>", "<b>", fmt::format("<TIP_{}>", n), "<QUEST_" + kind);
      SoundSystem::Play("boing"); animator.Play("shake"); {"openSound": "click", "sound": "pop"})",
                                     "a");
  EXPECT_THAT(Missing(literals, IsTranslationKey, {"<PLAY>", "<TIP_1>"}),
              ElementsAre("<GONE> at a:2", "<QUEST_ at a:2"));
  // "shake" goes to `animator.Play` and is no alias, and "click" is known. The results come in the
  // set's sorted order, not in that of the source.
  EXPECT_THAT(Missing(literals, IsSoundAlias, {"click"}),
              ElementsAre("boing at a:3", "pop at a:3"));
}

class AssetsTest : public EngineTest {
 protected:
  std::vector<Literal> LiteralsIn(const fs::path& file) const {
    return FindLiterals(Read(file), file.lexically_relative(root));
  }
  // Gathers the quoted texts of the default table, the sources and the settings, which the tests
  // then sift with their own predicates. Places are relative to `root`, so failures name files as
  // the source tree does.
  std::vector<Literal> Asked() const {
    std::vector<Literal> all = LiteralsIn(assets / "tables/Default_RC.csv");
    for (const fs::path& folder : {root / "src", assets / "settings"}) {
      for (const fs::path& file : FilesBelow(folder)) {
        std::ranges::move(LiteralsIn(file), std::back_inserter(all));
      }
    }
    return all;
  }
  std::vector<std::vector<std::string>> TranslationRows() const {
    std::vector<std::vector<std::string>> rows;
    // Trimming drops the final newline, which would otherwise give an empty last row. Lines are
    // split at each comma without regard to quotes, and the header stays in as the first row.
    for (const std::string& line : Strings::Split(Strings::Trim(Read(translations)), "\n")) {
      rows.push_back(Strings::Split(line, ","));
    }
    return rows;
  }

  // The next two members are initialized from this one, so it has to be declared before them.
  const fs::path assets = Paths::Source("assets");
  const fs::path root = assets.parent_path();
  const fs::path translations = assets / "tables/Localization.csv";
};

TEST_F(AssetsTest, EveryKeyHasOneRowWithFourTextsThatTakeTheSameArguments) {
  const auto rows = TranslationRows();
  ASSERT_THAT(rows.front(), ElementsAre("Key", "EN", "ES", "FR", "DE"));
  Names keys;
  for (const auto& cells : rows) {
    SCOPED_TRACE(cells.front());
    EXPECT_TRUE(keys.insert(cells.front()).second) << "The key is there twice.";
    EXPECT_EQ(cells.size(), rows.front().size()) << "A comma in a text is written as ';'.";
    for (const std::string& text : std::span(cells).subspan(1)) {
      EXPECT_NE(Strings::Trim(text), "");
      // The English cell sets the rule: a marker it has must be in the other texts, and one it
      // lacks must not be. Presence alone is compared, so order may differ and "#1#" may occur
      // twice in one language.
      for (const char* marker : {"#1#", "#2#", "#3#", "#4#", "#5#", "<url="}) {
        EXPECT_EQ(Strings::Contains(text, marker), Strings::Contains(cells[1], marker)) << marker;
      }
    }
  }
}

// French sets a space before ? ! : and », and after «. An ordinary one would let the mark begin a
// line of its own, so it is a no-break space.
TEST_F(AssetsTest, FrenchMarksKeepToTheirWords) {
  const auto rows = TranslationRows();
  // The header gives the column: with Key, EN, ES, FR, DE it is 3.
  const auto french = std::ranges::find(rows.front(), "FR") - rows.front().begin();
  for (const auto& cells : rows) {
    for (const char* loose : {" ?", " !", " :", " »", "« "}) {
      EXPECT_FALSE(Strings::Contains(cells[french], loose))
          << cells.front() << " \"" << loose << '"';
    }
  }
}

// The ladder says <STREAK_TIP> while more than one level is left and <STREAK_TIP_PLURAL> for the
// last one, whatever their names suggest. German says "Level" for both.
TEST_F(AssetsTest, TheStreakTipCountsItsLevelsRightly) {
  const auto rows = TranslationRows();
  // Returns a copy of the row with this key, which must be in the table.
  const auto row = [&](std::string_view key) {
    return *std::ranges::find(rows, key, [](const auto& cells) { return cells.front(); });
  };
  const auto many = row("<STREAK_TIP>"), one = row("<STREAK_TIP_PLURAL>");
  // The pairs follow the columns EN, ES, FR, so pair 0 belongs to cell 1. The spaces around the
  // words keep " level " from matching inside "levels".
  const std::pair<const char*, const char*> words[] = {
      {" levels ", " level "}, {" niveles ", " nivel "}, {" niveaux ", " niveau "}};
  for (size_t language = 0; language < std::size(words); ++language) {
    const auto [plural, singular] = words[language];
    EXPECT_TRUE(Strings::Contains(many[language + 1], plural)) << many[language + 1];
    EXPECT_TRUE(Strings::Contains(one[language + 1], singular)) << one[language + 1];
  }
}

TEST_F(AssetsTest, EveryTranslationKeyIsInTheTable) {
  Names keys;
  for (const auto& cells : TranslationRows()) keys.insert(cells.front());
  EXPECT_THAT(Missing(Asked(), IsTranslationKey, keys), IsEmpty());
}

TEST_F(AssetsTest, EverySoundAliasIsInTheStoreAndEveryClipIsThere) {
  Names aliases;
  // FindLiterals gives a JSON value the name of its field, so aliases and clips can be told apart
  // without parsing the file.
  for (const Literal& literal : LiteralsIn(assets / "settings/SoundStoreSettings.json")) {
    if (literal.name == "Alias") aliases.insert(literal.text);
    if (literal.name != "clip") continue;
    EXPECT_TRUE(fs::exists(assets / "sound" / (literal.text + ".ogg"))) << literal.text;
  }
  EXPECT_THAT(Missing(Asked(), IsSoundAlias, aliases), IsEmpty());
}

TEST_F(AssetsTest, EverySpriteIsDrawnAndEveryImageKeyIsInTheDictionary) {
  Names folders;
  Names sprites;
  for (const fs::path& file : FilesBelow(assets / "art")) {
    if (file.extension() != ".svg") continue;
    // The last folder alone counts: art/menu/icons/play.svg would give the folder "icons/" and the
    // sprite "icons/play".
    const std::string folder = file.parent_path().filename().string() + "/";
    folders.insert(folder);
    sprites.insert(folder + file.stem().string());
  }
  const auto isSprite = [&](const Literal& literal) {
    // Without a slash, `find` gives npos, and adding 1 wraps to 0, so the folder is empty and the
    // text is no sprite. A text that is just "icons/" is left out as well, since it names no
    // picture yet.
    const std::string folder = literal.text.substr(0, literal.text.find('/') + 1);
    return folders.contains(folder) && literal.text != folder;
  };
  // Kept for both checks, because gathering it reads all the sources and settings.
  const std::vector<Literal> asked = Asked();
  EXPECT_THAT(Missing(asked, isSprite, sprites), IsEmpty());

  Names keys;
  for (const Literal& key : LiteralsIn(assets / "settings/ImageDictionary.json")) {
    keys.insert(key.text);
  }
  EXPECT_THAT(Missing(asked, IsImageKey, keys), IsEmpty());
}

TEST_F(AssetsTest, TheFontsHaveEveryCharacterOfTheTextsLevelsAndClues) {
  std::vector<fs::path> tables = FilesBelow(assets / "levels");
  tables.push_back(translations);
  for (const fs::path& table : tables) {
    std::string text = Read(table);
    if (table == translations) text += Unicode::ToUpper(text);  // any text may be set in capitals
    const std::u32string decoded = Unicode::Decode(text);
    // One flag for each code point up to the largest, so a highest character of U+00E9 (233) needs
    // 234 flags. `max` needs at least one character, so no table may be empty.
    std::vector<bool> seen(std::ranges::max(decoded) + 1);
    for (const char32_t character : decoded) {
      // Control characters such as tabs and newlines need no glyph, and a repeated character is
      // looked up once for each file.
      if (character < ' ' || seen[character]) continue;
      seen[character] = true;
      for (const char* font : {"Mplus2-Medium", "Mplus2-Bold", "Mplus2-ExtraBold"}) {
        EXPECT_TRUE(Fonts::Find(font)->Has(character))
            << fmt::format("{} lacks U+{:04X} of {}", font, uint32_t{character}, table.string());
      }
    }
  }
}

// The licences travel with what they cover: a word list's beside its words, the typeface's beside
// the fonts that the build copies, and those of what is compiled into the programs.
TEST_F(AssetsTest, EachWordListAndTheTypefaceHaveTheirLicencesBesideThem) {
  const std::regex named(R"([A-Za-z0-9.+-]+\.txt)");
  for (const auto& folder : fs::directory_iterator(assets / "levels")) {
    if (!folder.is_directory()) continue;
    SCOPED_TRACE(folder.path().filename().string());
    ASSERT_TRUE(fs::exists(folder.path() / "words.tsv"));
    const std::string copyright = Read(folder.path() / "COPYRIGHT.txt");
    int licences = 0;
    for (std::sregex_iterator it(copyright.begin(), copyright.end(), named), end; it != end; ++it) {
      const fs::path licence = folder.path() / it->str();
      // `file_size` throws for a missing file, so that case counts as 0 bytes and fails the
      // comparison instead. The bound of 1000 also rejects a stub in place of a full text.
      EXPECT_GT(fs::exists(licence) ? fs::file_size(licence) : 0, 1000u) << licence;
      ++licences;
    }
    EXPECT_GT(licences, 0) << "COPYRIGHT.txt names no licence";
  }
  EXPECT_THAT(Read(Paths::Build("generated/fonts/COPYRIGHT.txt")),
              testing::HasSubstr("License: OFL-1.1"));
  // The typeface's copyright names a GPL text for its packaging, and the option parser is compiled
  // into every program.
  EXPECT_THAT(Read(Paths::Build("generated/fonts/GPL-2.txt")),
              testing::HasSubstr("GNU GENERAL PUBLIC LICENSE"));
  EXPECT_THAT(Read(Paths::Build("generated/licences/CLI11.txt")),
              testing::HasSubstr("License: BSD-3-clause"));
}

}  // namespace
}  // namespace quillet
