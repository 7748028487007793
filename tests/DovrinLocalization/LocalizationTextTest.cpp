/*
 * Checks the components that put translations on the screen: texts, images, links and underlines.
 * AddText builds one on a shared canvas, StartIn loads the small table, and the effect of a new
 * language or key is then read back from the component. Links and underlines are built as frames
 * pass, so those tests step some before they look.
 */
#include <gmock/gmock.h>

#include "DovrinLocalization/LocalizationImageSwitcher.h"
#include "DovrinLocalization/LocalizationText_Hyperlink.h"
#include "DovrinLocalization/LocalizationText_TMP.h"
#include "DovrinLocalization/MultiText.h"
#include "DovrinLocalization/TranslatingTest.h"
#include "DovrinLocalization/Underline.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/Stage.h"
#include "support/Sound.h"

namespace quillet {
namespace {

using enum Language;
using testing::ElementsAre;
using testing::IsEmpty;

class LocalizationTextTest : public TranslatingTest {
 protected:
  // Left inactive, so that a test can set the key and the text before the component wakes and
  // translates.
  Node& AddNode() { return canvas.AddChild("Text").Sized({1000, 300}).SetActive(false); }
  template <class T = LocalizationText>
  T& AddText(std::string key) {
    T& text = AddNode().Add<T>();
    text.Key = std::move(key);
    text.SetText("untranslated");
    text.node().SetActive(true);
    return text;
  }
  static std::vector<std::string> Links(const Text& text) {
    std::vector<std::string> links;
    for (auto piece : text.node().GetAllInChildren<LocUnderline>()) links.push_back(piece->link);
    return links;
  }

  Node& canvas = Scenes::Active().AddChild("Canvas").Add<Canvas>().node();
};

TEST_F(LocalizationTextTest, ATextWaitsForTheTableAndFollowsTheLanguageWhileEnabled) {
  LocalizationText& text = AddText("<YES>");
  // This one is destroyed while it still waits for the table, and the load must not reach it.
  AddText("<YES>").node().Destroy();
  EXPECT_EQ(text.GetText(), "untranslated");
  Frames(1);
  StartIn(English);
  EXPECT_EQ(text.GetText(), "Yes");

  text.ForceAllCaps = true;
  Localization::ChangeLanguage(Spanish);
  EXPECT_EQ(text.GetText(), "SÍ");
  text.SetEnabled(false);
  Localization::ChangeLanguage(French);
  EXPECT_EQ(text.GetText(), "SÍ");
  // A disabled text misses changes of language and catches up as it is enabled.
  text.SetEnabled(true);
  EXPECT_EQ(text.GetText(), "OUI");
}

TEST_F(LocalizationTextTest, ArgumentsOutlastAChangeOfLanguageAndAnUnknownKeyChangesNothing) {
  StartIn(Spanish);
  LocalizationText& text = AddText("<SWAP>");
  // With no arguments given, the marks are filled with arg1 and arg2.
  EXPECT_EQ(text.GetText(), "arg1 y arg2");
  text.Translate(French, {"a", "b"});
  Localization::ChangeLanguage(English);
  EXPECT_EQ(text.GetText(), "b-a #1#");

  text.Translate("<YES>");
  text.Translate("<ABSENT>");
  EXPECT_EQ(text.GetText(), "Yes");
  EXPECT_EQ(AddText("<ABSENT>").GetText(), "untranslated");
  // Two texts asked for the absent key, and between them they left one error line.
  EXPECT_THAT(Logged(Log::Level::kError),
              ElementsAre("Localization Error: Key not found: <ABSENT>"));
}

TEST_F(LocalizationTextTest, TheFontComesFromTheFormatUnlessThatIsSwitchedOff) {
  StartIn(English);
  LocalizationText& text = AddText("<YES>");
  text.Format_alias = "heavy";
  text.Translate();
  EXPECT_EQ(text.Style().font, Fonts::Heavy());
  text.UseAutoFont = false;
  text.UseDefaultFont = true;
  text.Translate();
  EXPECT_EQ(text.Style().font, Fonts::Heavy());
}

TEST_F(LocalizationTextTest, CompanionsTranslateAPlainTextAndAnImage) {
  StartIn(Spanish);
  Node& node = AddNode();
  const Text& text = node.Add<Text>();
  node.Add<LocalizationText_TMP>().Key = "<YES>";
  const Image& flag = node.AddChild("Flag").Add<Image>();
  // The keys are the numbers of Spanish and English; French has no picture and falls back to the
  // English one.
  FromJson(Json::Parse(R"({"_keys": [34, 10], "_values": ["icon/flag_es", "icon/flag_en"]})"),
           flag.node().Add<LocalizationImageSwitcher>().Images);
  node.SetActive(true);
  EXPECT_EQ(flag.GetSprite()->name, "icon/flag_es");
  Localization::ChangeLanguage(French);
  EXPECT_EQ(text.GetText(), "Oui");
  EXPECT_EQ(flag.GetSprite()->name, "icon/flag_en");
}

TEST_F(LocalizationTextTest, AMultiTextWritesEveryTargetAndNeedsOne) {
  MultiText multi;
  // Without a target it equals nullptr, refuses a text by throwing, and lets SetAllDirty pass.
  EXPECT_TRUE(multi == nullptr);
  EXPECT_THROW(multi.SetText("a"), std::runtime_error);
  multi.SetAllDirty();

  multi = {.tmpText = AddNode().Add<Text>(), .locText = AddText("")};
  multi.SetText("a");
  multi.SetFontSize(20.5f);
  EXPECT_EQ(multi.locText->GetText(), "a");
  EXPECT_EQ(multi.locText->Style().size, 20);
  EXPECT_EQ(multi.fontSize(), 20.5f);
}

TEST_F(LocalizationTextTest, EachLineOfALinkIsUnderlinedAndOpensItsAddress) {
  StartIn(English);
  auto& text = AddText<LocalizationText_Hyperlink>("<TERMS>");
  // Narrow enough to break the first link over two lines, which gives its address two underlines
  // and the other link one.
  text.node().SetSize({350, 300});
  Frames(2);
  EXPECT_EQ(text.VisibleText(), "See the terms of use or ask.");
  ASSERT_THAT(Links(text), ElementsAre("https://a.test", "https://a.test", "https://b.test"));

  // Only the second link's word contains a k, so a press there must open the second address and
  // not the first.
  const auto& letter = *std::ranges::find(text.GetLayout().characters, U'k',
                                          [](const auto& each) { return each.style.codePoint; });
  Input::Press(0, Stage::LocalToScreen(text.node())({letter.position.x, letter.baseline + 10}));
  Input::Release(0);
  Frames(3);
  EXPECT_THAT(Calls("device", "open_url"), ElementsAre(Json::Object({{"url", "https://b.test"}})));

  // The Spanish text has no links, so the old underlines must go.
  Localization::ChangeLanguage(Spanish);
  Frames(1);
  EXPECT_EQ(text.node().ChildCount(), 0u);
}

TEST_F(LocalizationTextTest, ALinkSoundsItsClickEvenWithoutAnAddress) {
  const SoundSystem& sound = StartSoundSystem();
  auto& text = AddText<LocalizationText_Hyperlink>("");
  text.OnClickSound = "click";
  text.LinkClicked("");
  EXPECT_TRUE(sound.IsPlayingSound("click"));
  EXPECT_THAT(Calls("device", "open_url"), IsEmpty());
}

TEST_F(LocalizationTextTest, BrokenLinkTagsLoseNoText) {
  auto& text = AddText<LocalizationText_Hyperlink>("");
  // Ñ takes two bytes in UTF-8, so a link placed by bytes would be off by one character. The first
  // link has no closing tag and still counts; the second tag is never finished and stays as plain
  // text.
  text.SetText("Ñ <url=x>open <url=never");
  Frames(2);
  EXPECT_EQ(text.VisibleText(), "Ñ open <url=never");
  EXPECT_THAT(Links(text), ElementsAre("x"));
}

TEST_F(LocalizationTextTest, AnUnderlineFollowsTheLinesOfItsTextAndThenRests) {
  StartIn(English);
  LocalizationText& text = AddText("<LINES>");
  text.SetColor(kBlack);
  text.node().Add<Underline>();
  Frames(2);
  EXPECT_EQ(text.node().ChildCount(), 3u);

  Localization::ChangeLanguage(Spanish);
  Frames(1);
  ASSERT_EQ(text.node().ChildCount(), 1u);
  // The reference is kept over five idle frames to show that the line is left in place and not
  // built anew.
  const Ref<Image> line = text.node().Child(0).Get<Image>();
  Frames(5);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetColor(), kBlack);
  EXPECT_NEAR(line->node().Size().x, text.GetLayout().extent.x, 0.01f);
}

}  // namespace
}  // namespace quillet
