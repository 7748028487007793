#include "platform/ui/Text.h"

#include <filesystem>

#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Font.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

class TextTest : public EngineTest {
 protected:
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : text.GetLayout().lines) {
      lines.push_back(Unicode::Substring(text.GetText(), line.first, line.end - line.first));
    }
    return lines;
  }

  Text& text = Scenes::Active().AddChild("Text").Sized({300, 130}).Add<Text>();
};

TEST_F(TextTest, WrapsAtBlanksAndBreaksAndCountsCodePoints) {
  text.SetText("Größe über alles\nNiño");
  EXPECT_THAT(Lines(), testing::ElementsAre("Größe ", "über alles\n", "Niño"));
  const auto& characters = text.GetLayout().characters;
  ASSERT_EQ(characters.size(), 21);
  EXPECT_FLOAT_EQ(characters[17].position.x, -(characters[20].position.x + characters[20].width));
}

TEST_F(TextTest, ShrinksBeforeItBreaksAWordOrSpills) {
  text.Set(&TextStyle::leastSize, 10).SetText("Benachrichtigungen an");
  EXPECT_THAT(Lines(), testing::ElementsAre("Benachrichtigungen ", "an"));
  EXPECT_LE(text.GetLayout().extent.x, 300);
  EXPECT_GT(text.GetLayout().extent.x, 270);

  text.node().SetSize({});
  EXPECT_EQ(text.GetLayout().fontSize, 10);
}

// A paragraph takes as many lines as its box needs, and these come out even, so that no word stands
// alone on the last; each paragraph is balanced on its own.
TEST_F(TextTest, BalancesTheLinesOfEachParagraph) {
  text.SetText("one two three four five six");
  const float oneLine = text.Measure(kHorizontal).preferred;
  text.node().SetSize({oneLine + 1, 400});
  text.SetText("one two three four five six seven\none two three four five six seven\nsix seven");
  EXPECT_THAT(Lines(),
              testing::ElementsAre("one two three ", "four five six seven\n", "one two three ",
                                   "four five six seven\n", "six seven"));
  EXPECT_LT(text.GetLayout().extent.x, 0.75f * oneLine);
}

// Even lines whose first ones are full to the last word still hand one down to the last, wherever
// the last two words fit on a line.
TEST_F(TextTest, NoWordStandsAloneOnALastLineWhereTwoFit) {
  text.SetText("the settings.");
  const float lastTwo = text.Measure(kHorizontal).preferred;
  text.SetText("You get the same game either way, and you can change your answer in the settings.");
  for (float width = std::ceil(lastTwo); width < 1400; width += 10) {
    text.node().SetSize({width, 2000});
    const std::vector<std::string> lines = Lines();
    if (lines.size() < 2) continue;
    EXPECT_TRUE(Strings::Contains(lines.back(), " ")) << width << ": " << lines.back();
  }
}

TEST_F(TextTest, ReadsItsOwnTagsAndLeavesTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a</b><i>b</i><size=20>c</size><color=#f00>d</color>", "abcd"},
      {"<LOADING> 1 < 2 <u>x</u>", "<LOADING> 1 < 2 <u>x</u>"},
      {"</b><color=nope>a<size=>", "</b><color=nope>a<size=>"},
      {"<b>open", "open"}};
  for (const auto& [source, visible] : cases) {
    text.SetText(source);
    EXPECT_EQ(text.VisibleText(), visible);
  }
  text.SetText("<size=96>a</size>a");
  const auto& characters = text.GetLayout().characters;
  EXPECT_FLOAT_EQ(characters[9].width, 2 * characters.back().width);
}

// A letter that the game's typefaces lack, here Hebrew, comes from one of the device's; a letter
// that no typeface has shows as nothing. Each is written in the log once.
TEST_F(TextTest, TakesALetterThatItsTypefacesLackFromTheDevicesAndSaysSoOnce) {
  const TempFolder device;
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             device / "DejaVuSans.ttf");
  Fonts::SetFallbackFolders({device.Path()});
  ASSERT_FALSE(Fonts::Default()->Has(U'\u05D0'));

  text.SetText("a\u05D0b\U000F0000");
  const auto& characters = text.GetLayout().characters;
  ASSERT_EQ(characters.size(), 4);
  EXPECT_EQ(characters[0].font, Fonts::Default());
  ASSERT_NE(characters[1].font, nullptr);
  EXPECT_EQ(characters[1].font->Name(), "DejaVuSans");
  EXPECT_NE(characters[1].shaped.glyph, 0);
  EXPECT_GT(characters[1].width, 0);
  EXPECT_EQ(characters[3].shaped.glyph, 0);

  text.SetText("\u05D0\U000F0000");
  EXPECT_THAT(Logged(Log::Level::kWarning),
              testing::ElementsAre(testing::HasSubstr("U+05D0; it is drawn in DejaVuSans"),
                                   testing::HasSubstr("U+F0000, which shows as nothing")));
}

}  // namespace
}  // namespace quillet
