#include <fmt/core.h>

#include "DovrinLocalization/Localization.h"
#include "driver/UiItem.h"
#include "foundation/RemoteConfig/GamePlay_RCSettings.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/persistence/IAP_Sale.h"
#include "menus/settings/LangSlate.h"
#include "menus/tutorials/Tutorial.h"
#include "meta/DailyGift/DailyGiftPanelUI.h"
#include "meta/DailyGift/DailyGiftSlate.h"
#include "meta/DailyGift/TimedActivity.h"
#include "meta/progression/ProgressionManager.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/rewards/CurrencyAdsPopUp.h"
#include "meta/rewards/PopUpReward_Slate.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Strings.h"
#include "platform/engine/Unicode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "services/consent/Cookies.h"
#include "support/FlowTest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::IsEmpty;

// A phone, a monitor and a large monitor, each in every language.
struct Setting {
  Vec2 size;
  Language language;
};

std::string Named(const testing::TestParamInfo<Setting>& info) {
  return fmt::format("{}x{}{}", info.param.size.x, info.param.size.y,
                     EnumName(info.param.language));
}

bool Within(const std::string& path, const std::string& folder) {
  return path.starts_with(folder + "/");
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.width > 1 && common.height > 1;
}

std::string Describe(const UiItem& item) {
  return fmt::format("{} \"{}\" [{:.0f} {:.0f} {:.0f} {:.0f}]", item.path, item.text, item.rect.x,
                     item.rect.y, item.rect.width, item.rect.height);
}

// Where a screen's own items may stand: the screen less the banner, while it shows.
float BannerTop(const std::vector<UiItem>& items) {
  float top = Screen::Height();
  for (const UiItem& item : items) {
    if (Within(item.path, "BannerAd")) top = std::min(top, item.rect.y);
  }
  return top;
}

// The items, and the card that a dialog's items stand on.
std::vector<UiItem> CardsOf(const std::string& start, std::vector<UiItem> items) {
  for (const Ref<Image>& image : FindComponents<Image>()) {
    // The card's face, which takes the pointer.
    if (!image->HitTarget() || !image->node().ActiveInHierarchy()) continue;
    const Node& card = *image->node().Parent();
    if (card.Path() != start + "Content/Card" && card.Path() != start + "MainPanel/Content/Card")
      continue;
    const Rect rect = Stage::ScreenRect(card);
    items.push_back({"Card", card.Path(), "",
                     Rect::Between(FlipY(rect.At(kTopLeft)), FlipY(rect.At(kBottomRight)))});
  }
  return items;
}

// The tails of a dialog's ribbon, which reach beyond its title, under the ribbon's own path.
std::vector<UiItem> RibbonTailsOf(const std::string& start, std::vector<UiItem> items) {
  for (const Ref<Image>& image : FindComponents<Image>()) {
    const Node& node = image->node();
    if (!node.ActiveInHierarchy() || !node.Parent() || node.Parent()->Name() != "Ribbon") continue;
    const std::string ribbon = node.Parent()->Path();
    if (!ribbon.starts_with(start)) continue;
    const Rect rect = Stage::ScreenRect(node);
    items.push_back({"RibbonTail", ribbon, "",
                     Rect::Between(FlipY(rect.At(kTopLeft)), FlipY(rect.At(kBottomRight)))});
  }
  return items;
}

// Where a text's letters lie across the screen, from its first one's left edge to its last one's
// right.
std::pair<float, float> Letters(Text& text) {
  const Rect box = Stage::ScreenRect(text.node());
  const float unit = box.width / text.node().Size().x;
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  for (const TextLayout::Character& character : text.GetLayout().characters) {
    if (!character.font || character.style.codePoint == U' ') continue;
    left = std::min(left, character.position.x);
    right = std::max(right, character.position.x + character.width);
  }
  const auto across = [&](float x) { return box.x + (x - text.node().LocalRect().x) * unit; };
  return {across(left), across(right)};
}

// Whether a group above it, or its own, leaves it unseen.
bool Faded(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const CanvasGroup* group = above->Get<CanvasGroup>();
    if (group && group->Alpha() < 0.05f) return true;
  }
  return false;
}

UiItem OnScreen(const Node& node, std::string text = "") {
  const Rect rect = Stage::ScreenRect(node);
  return {node.Name(), node.Path(), std::move(text),
          Rect::Between(FlipY(rect.At(kTopLeft)), FlipY(rect.At(kBottomRight)))};
}

// What reads on the level behind a dialog, which the items do not list while a popup covers it:
// the header's pictures, and every letter and word, such as the wheel's letters, seen through the
// dimmer.
std::vector<UiItem> LevelBehind() {
  std::vector<UiItem> behind;
  for (const Ref<Image>& image : FindComponents<Image>()) {
    const Node& node = image->node();
    if (!node.ActiveInHierarchy() || image->GetColor().a <= 0 ||
        node.Path().find("/Header/") == std::string::npos || !node.Path().starts_with("Level/")) {
      continue;
    }
    behind.push_back(OnScreen(node));
  }
  for (const Ref<Text>& text : FindComponents<Text>()) {
    const Node& node = text->node();
    if (!node.ActiveInHierarchy() || !node.Path().starts_with("Level/") ||
        text->GetColor().a <= 0 || Faded(node)) {
      continue;
    }
    const std::string shown = text->VisibleText();
    if (std::ranges::all_of(shown, [](char c) { return c == ' '; })) continue;
    // The letters themselves, not the box they may be laid out in.
    const auto [left, right] = Letters(*text);
    UiItem item = OnScreen(node, shown);
    item.rect = Rect::Between({left, item.rect.y}, {right, item.rect.Max().y});
    behind.push_back(item);
  }
  return behind;
}

// What is wrong with the items whose paths begin so: each lies on the screen above the banner, and
// no button overlaps another button, a text that is not its own or a ribbon's tail, nor a text
// another text.
std::vector<std::string> Faults(const std::string& start) {
  const std::vector<UiItem> all = UiItem::ListAll();
  std::vector<UiItem> items;
  for (const UiItem& item : all) {
    if (item.path.starts_with(start) && !item.rect.Empty()) items.push_back(item);
  }
  std::vector<std::string> faults;
  if (items.empty()) faults.push_back(start + " shows nothing");
  const Rect room = Rect::Between({0, 0}, {Screen::Width(), BannerTop(all)});
  // A card, and the close button that stands out of its corner, keep clear of the screen's sides;
  // more so on a wide screen, where a card from side to side reads as the screen itself.
  const float side = Screen::Width() * (Screen::IsLandscape() ? 0.05f : 0.025f);
  const Rect clear = Rect::Between({side, 0}, {Screen::Width() - side, room.Max().y});
  for (const UiItem& item : CardsOf(start, items)) {
    if (item.rect.Intersection(room) != item.rect) faults.push_back("outside: " + Describe(item));
    const bool framing = item.name == "Card" ||
                         (item.name == "Close" && item.path.find("/Card/") != std::string::npos);
    if (framing && item.rect.Intersection(clear) != item.rect) {
      faults.push_back("against a side: " + Describe(item));
    }
  }
  // A close button out of a card's corner stands over nothing that reads behind the dialog: on the
  // coin counter it hid the coin, and on a letter of the wheel it read as a part of the wheel.
  const std::vector<UiItem> level = LevelBehind();
  for (const UiItem& close : items) {
    if (close.name != "Close" || close.path.find("/Card/") == std::string::npos) continue;
    for (const UiItem& behind : level) {
      if (Overlap(close.rect, behind.rect))
        faults.push_back(Describe(close) + " stands on " + Describe(behind));
    }
  }
  items = RibbonTailsOf(start, std::move(items));
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = i + 1; j < items.size(); ++j) {
      const UiItem& a = items[i];
      const UiItem& b = items[j];
      if (Within(a.path, b.path) || Within(b.path, a.path) || a.path == b.path) continue;
      if (Overlap(a.rect, b.rect)) faults.push_back(Describe(a) + " overlaps " + Describe(b));
    }
  }
  return faults;
}

// The order in which the canvas of the node at `path` is drawn: the higher, the later.
int DrawnAt(const std::string& path) {
  for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
    if (canvas->node().Path() == path) return canvas->SortOrder();
  }
  ADD_FAILURE() << "no canvas at " << path;
  return 0;
}

// What under `start` stands on the level's header, which some popups leave in sight over them.
std::vector<std::string> OnTheHeader(const std::string& start) {
  std::vector<UiItem> header;
  for (const UiItem& item : LevelBehind()) {
    if (item.path.find("/Header/") != std::string::npos) header.push_back(item);
  }
  std::vector<std::string> faults;
  for (const UiItem& item : UiItem::ListAll()) {
    if (!item.path.starts_with(start) || item.rect.Empty()) continue;
    for (const UiItem& behind : header) {
      if (Overlap(item.rect, behind.rect))
        faults.push_back(Describe(item) + " on " + Describe(behind));
    }
  }
  return faults;
}

// The texts under `start` that have shrunk to fit their boxes. Each role has one type size, so a
// translation that is longer than English needs a wider box, never a smaller type.
std::vector<std::string> Shrunk(const std::string& start) {
  std::vector<std::string> shrunk;
  for (const Ref<Text>& text : FindComponents<Text>()) {
    if (!text->node().ActiveInHierarchy() || !text->node().Path().starts_with(start)) continue;
    const float fitted = text->GetLayout().fontSize;
    if (fitted > 0 && fitted < text->Style().size * 0.97f) {
      shrunk.push_back(fmt::format("{} \"{}\" at {:.0f} of {:.0f}", text->node().Path(),
                                   text->VisibleText(), fitted, text->Style().size));
    }
  }
  return shrunk;
}

// The paragraphs under `start` whose last line holds a single word under lines that hold more. A
// name of two words may take a line for each.
std::vector<std::string> LoneWords(const std::string& start) {
  std::vector<std::string> lone;
  for (const Ref<Text>& text : FindComponents<Text>()) {
    if (!text->node().ActiveInHierarchy() || !text->node().Path().starts_with(start)) continue;
    const TextLayout& layout = text->GetLayout();
    const auto& characters = layout.characters;
    int wordsAbove = 0;
    for (const TextLayout::Line& line : layout.lines) {
      const bool paragraphEnds =
          &line == &layout.lines.back() || characters[line.end - 1].style.codePoint == U'\n';
      int words = 1;
      for (size_t i = line.first + 1; i < line.end; ++i) {
        // The space that ended the line before is not this line's own.
        if (!characters[i].style.markup && characters[i].style.codePoint == U' ') ++words;
      }
      // The blank that ends a wrapped line starts no word.
      if (line.end > line.first + 1 && characters[line.end - 1].style.codePoint == U' ') --words;
      if (paragraphEnds && words == 1 && wordsAbove > 1) {
        lone.push_back(fmt::format("{} \"{}\"", text->node().Path(), text->VisibleText()));
      }
      wordsAbove = paragraphEnds ? 0 : wordsAbove + words;
    }
  }
  return lone;
}

class PopUpLayoutTest : public FlowTest, public testing::WithParamInterface<Setting> {
 protected:
  void PlayAt(int level, const std::function<void(Profile&)>& adjust = {}) {
    options.size = GetParam().size;
    StartAtLevel(level, [&adjust](Profile& profile) {
      profile.Settings.ChosenLanguage = GetParam().language;
      profile.Currency["Money"] = 900;
      if (adjust) adjust(profile);
    });
    ASSERT_TRUE(WaitUntilPlayable());
    Wait(2);  // for the banner
  }
  void ExpectLaidOut(const std::string& popUp, const std::string& folder) {
    ASSERT_TRUE(WaitForPopUp(popUp)) << popUp << " in " << Strings::Join(Driver::Popups(), ", ");
    Wait(1.5);
    EXPECT_THAT(Faults("PopUpPool/" + folder), IsEmpty()) << popUp;
    EXPECT_THAT(Shrunk("PopUpPool/" + folder), IsEmpty()) << popUp;
    EXPECT_THAT(LoneWords("PopUpPool/" + folder), IsEmpty()) << popUp;
  }
  // Every text on the screen, the level's own too, holds whole lines at its own size.
  static void ExpectWholeLines(const std::string& what) {
    EXPECT_THAT(Shrunk(""), IsEmpty()) << what;
    EXPECT_THAT(LoneWords(""), IsEmpty()) << what;
  }
  void OpenTheDailyGift() {
    options.size = GetParam().size;
    StartFrom(40, [](Profile& profile) {
      profile.Settings.ChosenLanguage = GetParam().language;
      profile.SetNextGiftIndex(0);
      profile.SetLastGivenGiftTime(TimedActivity::nowState() - TimeSpan::FromDays(4));
    });
    ASSERT_TRUE(WaitForPopUp(PopUp::DAILYGIFT_ADV_POPUP));
    ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
  }
  void Close() {
    driver->Back();
    Wait(1);
    ASSERT_TRUE(TapThrough(Driver::Playable));
  }
};

TEST_P(PopUpLayoutTest, EveryPopUpOfALevelLiesAboveTheBannerAndNothingOnItOverlaps) {
  PlayAt(40);
  EXPECT_THAT(Shrunk("BannerAd/"), IsEmpty());
  struct Opening {
    std::string popUp;
    std::string folder;  // in the pool, where it differs from the name
    std::function<void()> open;
  };
  const std::vector<Opening> openings{
      {PopUp::SETTINGS_ADV_POPUP, "", [this] { Tap("Settings"); }},
      {PopUp::MARKET_ADV_POPUP, "", [this] { Tap("Coins"); }},
      {"HiddenWordsPopUp", "", [this] { Tap("HiddenWords"); }},
      {PopUp::QUEST_ADV_POPUP, "", [] { PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP); }},
      {PopUp::DAILYGIFT_ADV_POPUP, "",
       [] { PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP); }},
      {PopUp::STREAK_ADV_POPUP, "", [] { PopUp::ShowAdvancedPopUp(PopUp::STREAK_ADV_POPUP); }},
      {PopUp::ROULETTE_ADV_POPUP, "", [] { PopUp::ShowAdvancedPopUp(PopUp::ROULETTE_ADV_POPUP); }},
      {CurrencyAdsPopUp::kName, "", [] { PopUp::ShowAdvancedPopUp(CurrencyAdsPopUp::kName); }},
      {"Rate", "Default_PopUp", [] { PopUp::ShowPopUp("Rate", [](PopUpResponse) {}); }},
  };
  for (const Opening& opening : openings) {
    opening.open();
    ExpectLaidOut(opening.popUp, opening.folder.empty() ? opening.popUp + "/" : opening.folder);
    Close();
  }
}

// A shop entry's name and its button: the name's last letter keeps a clear gap from the button,
// however wide the button grows with its word.
TEST_P(PopUpLayoutTest, TheShopsNamesKeepClearOfTheirButtons) {
  constexpr int kShopsVideoEntry = 3;  // where the shop offers coins for a video
  constexpr float kLeastGap = 32;      // in the entry's units, three quarters of its type size
  PlayAt(40);
  RemoteConfigManager::GamePlaySettings().NO_COINS_BEHAVIOUR_2 = kShopsVideoEntry;
  Tap("Coins");
  ASSERT_TRUE(WaitForPopUp(PopUp::MARKET_ADV_POPUP));
  Wait(1.5);
  int entries = 0;
  bool video = false;
  for (const Ref<Text>& name : FindComponents<Text>()) {
    const Node& node = name->node();
    const Node* entry = node.Parent();
    if (!node.ActiveInHierarchy() || !entry ||
        (entry->Name() != "Entry" && entry->Name() != "VideoEntry")) {
      continue;
    }
    const Node* button = entry->Find("Buy");
    if (!button || !button->ActiveInHierarchy()) button = entry->Find("WatchForCoins");
    ASSERT_NE(button, nullptr) << entry->Path();
    const float unit = Stage::ScreenRect(*entry).width / entry->Size().x;
    EXPECT_GE(Stage::ScreenRect(*button).x - Letters(*name).second, kLeastGap * unit)
        << "\"" << name->VisibleText() << "\" against " << button->Path();
    ++entries;
    video |= entry->Name() == "VideoEntry";
  }
  EXPECT_GE(entries, 3);
  EXPECT_TRUE(video);
}

// The arrow that says more shelves lie below shows while some do, below the list and clear of every
// entry, and the list opens on whole entries. It stood on the last row's names, and in landscape a
// strip of a row beyond the whole ones showed under it.
TEST_P(PopUpLayoutTest, TheShopsListOpensOnWholeEntriesWithItsArrowBelowThem) {
  const std::string shop = "PopUpPool/" + std::string(PopUp::MARKET_ADV_POPUP) + "/";
  PlayAt(40, [](Profile& profile) {
    profile.Progression().Unlock_Hint_Bullseye = true;
    profile.Sale().SetSale(IAP_SaleType::Sale50percent, DateTime::Now().AddSeconds(3600));
  });
  Tap("Coins");
  ASSERT_TRUE(WaitForPopUp(PopUp::MARKET_ADV_POPUP));
  Wait(1.5);
  const auto views = FindComponents<ScrollView>();
  const auto list = std::ranges::find_if(views, [&shop](const Ref<ScrollView>& view) {
    return view->node().ActiveInHierarchy() && view->node().Path().starts_with(shop);
  });
  ASSERT_NE(list, views.end());
  const Rect view = Stage::ScreenRect((*list)->node());
  int whole = 0;
  bool beyond = false;
  for (const Ref<Node>& entry : (*list)->content->Children()) {
    if (!entry->ActiveInHierarchy()) continue;
    const Rect rect = Stage::ScreenRect(*entry);
    const float shown = rect.Intersection(view).height;
    beyond |= shown < rect.height - 1;
    if (shown < 1) continue;
    if (shown >= rect.height - 1) ++whole;
    EXPECT_NEAR(shown, rect.height, 1) << entry->Path() << " is cut by the list's foot";
  }
  EXPECT_GE(whole, 3);
  const std::vector<UiItem> items = UiItem::ListAll();
  const auto arrow = std::ranges::find_if(items, [&shop](const UiItem& item) {
    return item.name == "MoreBelow" && item.path.starts_with(shop);
  });
  ASSERT_EQ(arrow != items.end(), beyond) << "an arrow exactly while entries lie below the view";
  if (!beyond) return;
  for (const UiItem& item : items) {
    if (item.text.empty() || !item.path.starts_with(shop)) continue;
    EXPECT_FALSE(Overlap(item.rect, arrow->rect)) << Describe(item);
  }
  // The view's rectangle runs upwards, the items' downwards.
  EXPECT_GE(arrow->rect.y, Screen::Height() - view.Min().y - 1)
      << "under the list: " << Describe(*arrow);
  // The sale's countdown stands above the list, clear of the header.
  EXPECT_THAT(Faults(shop), IsEmpty());
  const auto sale = std::ranges::find_if(
      items, [](const UiItem& item) { return item.path.find("/Sale/") != std::string::npos; });
  ASSERT_NE(sale, items.end()) << "a sale is on";
  EXPECT_LE(sale->rect.Max().y, Screen::Height() - view.Max().y) << Describe(*sale);
}

// The video's sign and its word keep a gap between them and a margin inside the button, however
// long the word. The German word filled the button and touched the sign.
TEST_P(PopUpLayoutTest, TheShopsWatchButtonKeepsItsSignAndWordApart) {
  constexpr float kLeastGap = 14, kLeastMargin = 28;  // in the entry's units
  PlayAt(40);
  RemoteConfigManager::GamePlaySettings().NO_COINS_BEHAVIOUR_2 = 3;  // the video's own entry
  Tap("Coins");
  ASSERT_TRUE(WaitForPopUp(PopUp::MARKET_ADV_POPUP));
  Wait(1.5);
  int buttons = 0;
  for (const Ref<Text>& word : FindComponents<Text>()) {
    const Node* body = word->node().Parent();
    if (!word->node().ActiveInHierarchy() || !body || !body->Parent() ||
        body->Parent()->Name() != "WatchForCoins") {
      continue;
    }
    const auto parts = body->Children();
    const auto sign = std::ranges::find_if(parts, [](const Ref<Node>& child) {
      return child->Get<Image>() &&
             child->Get<Image>()->GetSprite() == Sprites::Find("glyph/video");
    });
    ASSERT_NE(sign, parts.end()) << body->Path();
    const float unit = Stage::ScreenRect(*body).width / body->Size().x;
    const auto [first, last] = Letters(*word);
    EXPECT_GE(first - Stage::ScreenRect(**sign).Max().x, kLeastGap * unit)
        << "\"" << word->VisibleText() << "\" against its sign";
    EXPECT_GE(Stage::ScreenRect(*body).Max().x - last, kLeastMargin * unit)
        << "\"" << word->VisibleText() << "\" against the button's end";
    ++buttons;
  }
  EXPECT_GE(buttons, 1);
}

// The wheel's two claim buttons part their words from their amounts alike, a space apart and at
// the type's own size. The French words shrank in the wider one and left a gap of two spaces.
TEST_P(PopUpLayoutTest, AClaimsWordsStandASpaceFromItsAmount) {
  PlayAt(40);
  PopUp::ShowAdvancedPopUp(PopUp::ROULETTE_ADV_POPUP);
  ASSERT_TRUE(WaitForPopUp(PopUp::ROULETTE_ADV_POPUP));
  Wait(1.5);
  Tap("Spin");
  ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
  Wait(1);
  std::vector<float> gaps;  // in the type's size
  for (const Ref<Text>& words : FindComponents<Text>()) {
    const Node& node = words->node();
    const Node* row = node.Parent();
    if (!node.ActiveInHierarchy() || !row || row->Name() != "Row") continue;
    const auto parts = row->Children();
    if (parts.size() < 2 || &*parts.front() != &node || !parts[1]->Get<Text>()) continue;
    Text& amount = *parts[1]->Get<Text>();
    ASSERT_FALSE(amount.VisibleText().empty()) << row->Path();
    const float unit = Stage::ScreenRect(node).width / node.Size().x;
    gaps.push_back((Letters(amount).first - Letters(*words).second) / unit / words->Style().size);
    EXPECT_THAT(Shrunk(row->Path()), IsEmpty());
  }
  ASSERT_EQ(gaps.size(), 2);
  EXPECT_GT(gaps[0], 0);
  EXPECT_NEAR(gaps[0], gaps[1], 0.02);
}

// The list opens on whole days, and where more lie beyond it, a hint says so. Opened with its first
// day ready, it counted its days before they had their places, and showed a sliver of one more.
TEST_P(PopUpLayoutTest, TheDailyGiftOpensOnWholeDaysAndShowsThatItScrolls) {
  ASSERT_NO_FATAL_FAILURE(OpenTheDailyGift());
  const auto panels = FindComponents<DailyGiftPanelUI>();
  ASSERT_EQ(panels.size(), 1);
  const Rect view = Stage::ScreenRect(panels.front()->scrollRect->node());
  int shown = 0;
  bool moreBeyond = false;
  for (const Ref<DailyGiftSlate>& day : FindComponents<DailyGiftSlate>()) {
    if (!day->node().ActiveInHierarchy()) continue;
    const Rect rect = Stage::ScreenRect(day->node());
    const Rect common = rect.Intersection(view);
    if (common.Empty() || common.height < 0.5f) {
      moreBeyond = true;
      continue;
    }
    ++shown;
    EXPECT_GT(common.height, rect.height - 1)
        << "a day sliced: " << common.height << " of " << rect.height;
  }
  EXPECT_GE(shown, 2);
  ASSERT_TRUE(moreBeyond) << "a week is longer than the list";
  EXPECT_TRUE(CanTap("LaterDays")) << "the list shows that it scrolls";
}

// Today's Collect stood on the lower edge of its rewards' tiles, in their shadow. Turned too, and
// on a small monitor.
TEST_P(PopUpLayoutTest, TodaysCollectStandsClearOfItsRewards) {
  ASSERT_NO_FATAL_FAILURE(OpenTheDailyGift());
  const Vec2 size = GetParam().size;
  for (const Vec2 window : {size, Vec2{size.y, size.x}, Vec2{1280, 720}}) {
    driver->Resize(window);
    Wait(0.5);
    const auto days = FindComponents<DailyGiftSlate>();
    const auto today = std::ranges::find_if(days, [](const Ref<DailyGiftSlate>& day) {
      return day->node().ActiveInHierarchy() && day->State() == DailyGiftStateEnum::ToOpen;
    });
    ASSERT_NE(today, days.end());
    const Node* collect = (*today)->node().Find("Body/Current/Claim");
    ASSERT_NE(collect, nullptr);
    const Rect button = Stage::ScreenRect(*collect);
    int tiles = 0;
    for (const Ref<Image>& image : FindComponents<Image>()) {
      const Node& node = image->node();
      const Node* reward = node.Parent();
      if (!node.ActiveInHierarchy() || !reward || !reward->Get<DailyReward_Slate>() ||
          !reward->IsWithin((*today)->node())) {
        continue;
      }
      ++tiles;
      EXPECT_FALSE(Overlap(button, Stage::ScreenRect(node)))
          << node.Path() << " at " << window.x << "x" << window.y;
    }
    EXPECT_GT(tiles, 0);
  }
}

TEST_P(PopUpLayoutTest, TheLanguageRowShowsEveryLanguageWholeAndNoArrow) {
  PlayAt(40);
  Tap("Settings");
  ASSERT_TRUE(WaitForPopUp(PopUp::SETTINGS_ADV_POPUP));
  Wait(1.5);
  const auto slates = FindComponents<LangSlate>();
  ASSERT_EQ(slates.size(), 4);
  const Rect view = Stage::ScreenRect(slates.front()->node().GetInParents<ScrollView>()->node());
  for (const Ref<LangSlate>& slate : slates) {
    const Rect rect = Stage::ScreenRect(*slate->MainRT);
    EXPECT_NEAR(rect.width, Stage::ScreenRect(*slates.front()->MainRT).width, 1)
        << slate->node().Name() << " is of another width";
    EXPECT_GT(slate->myCG->Alpha(), 0.95f) << slate->node().Name() << " is drawn faded";
    EXPECT_GE(rect.x, view.x - 1) << slate->node().Name() << " is cut";
    EXPECT_LE(rect.Max().x, view.Max().x + 1) << slate->node().Name() << " is cut";
  }
  EXPECT_FALSE(CanTap("EarlierLanguages"));
  EXPECT_FALSE(CanTap("MoreLanguages"));
}

TEST_P(PopUpLayoutTest, TheEndOfALevelWithAndWithoutTheStreakShowsEachPopUpInTheClear) {
  for (int level : {4, 40}) {
    PlayAt(level);
    FindAllWords();
    ExpectLaidOut(PopUp::WIN_ADV_POPUP, fmt::format("{}/", PopUp::WIN_ADV_POPUP));
    Quit();
  }
}

TEST_P(PopUpLayoutTest, TheRanksPopUpAndThePrizeWheelLeaveTheHeaderInSight) {
  PlayAt(40, [](Profile& profile) { profile.Cheat_SetRankAndExp(20, 1); });
  ProgressionManager::Check(39);
  FindAllWords();
  ASSERT_TRUE(WaitForPopUp(PopUp::WIN_ADV_POPUP));
  Wait(2);
  Tap("Continue");
  const std::string title = Localization::Translate("<LEVEL>") + " 40";
  for (const char* popUp :
       {PopUp::LEVEL_UP_ADV_POPUP, PopUp::ROULETTE_ADV_POPUP, PopUp::CHEST_ADV_POPUP}) {
    ExpectLaidOut(popUp, std::string(popUp) + "/");
    EXPECT_THAT(Texts(), Contains(title)) << popUp;
    EXPECT_TRUE(CanTap("Coins") || std::ranges::count(Texts(), "900") > 0) << popUp;
    EXPECT_THAT(OnTheHeader(std::string("PopUpPool/") + popUp + "/"), IsEmpty()) << popUp;
    EXPECT_GT(DrawnAt("Level/SafeArea/Content/Header"), DrawnAt(std::string("PopUpPool/") + popUp))
        << popUp << ": the header is drawn over it";
    if (popUp == PopUp::ROULETTE_ADV_POPUP) {
      Tap("Spin");
      ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
      Tap("Claim");
    }
  }
}

TEST_P(PopUpLayoutTest, TheBackKeysToastHidesNothingOfTheLevelAndTakesOneLine) {
  PlayAt(40);
  driver->Back();
  Wait(0.5);
  const std::string warning = Localization::Translate("<BACKTOEXIT>");
  const auto texts = FindComponents<Text>();
  const auto toast = std::ranges::find_if(texts, [&](const Ref<Text>& text) {
    return text->node().ActiveInHierarchy() && text->GetText() == warning;
  });
  ASSERT_NE(toast, texts.end());
  EXPECT_EQ((*toast)->GetLayout().lines.size(), 1);

  const std::vector<UiItem> items = UiItem::ListAll();
  const auto shown = std::ranges::find(items, warning, &UiItem::text);
  ASSERT_NE(shown, items.end());
  for (const UiItem& item : items) {
    EXPECT_FALSE(Within(item.path, "Level") && Overlap(item.rect, shown->rect)) << Describe(item);
  }
}

const Node* HostChild(std::string_view name) {
  for (const Ref<Node>& child : Scenes::Host().Children()) {
    if (child->Name() == name && child->ActiveInHierarchy()) return child.Get();
  }
  return nullptr;
}

// The largest picture drawn under a node, as it stands on the screen now.
Rect LargestPicture(const Node& root) {
  Rect largest;
  for (const Ref<Image>& image : FindComponents<Image>()) {
    const Node* above = &image->node();
    while (above && above != &root) above = above->Parent();
    if (!above) continue;
    const Rect rect = Stage::ScreenRect(image->node());
    if (rect.width * rect.height > largest.width * largest.height) largest = rect;
  }
  return largest;
}

// The width of the words drawn under a node, as they stand on the screen now.
float WordsWidth(const Node& root) {
  for (const Ref<Text>& text : FindComponents<Text>()) {
    if (text->node().ActiveInHierarchy() && text->node().Path().starts_with(root.Path() + "/")) {
      const auto [left, right] = Letters(*text);
      return right - left;
    }
  }
  return 0;
}

// The toast takes the banner's strip whole from its first frame to its last, its words on it from
// the first: narrower, or popping up from nothing, it let the banner's words and edges show beside
// and through it, and as its words grew from nothing the strip stood empty for a frame.
TEST_P(PopUpLayoutTest, TheBackKeysToastTakesTheBannersStripWholeWithItsWordsWhileItStands) {
  PlayAt(40);
  const Node* banner = HostChild("BannerAd");
  ASSERT_NE(banner, nullptr) << "a level shows the banner";
  const Rect strip = Stage::ScreenRect(*banner->Find("Strip"));
  driver->Back();
  std::vector<float> widths;  // of the words, each frame
  std::vector<int> framesUncovered;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    Frames();
    const Node* toast = HostChild("Toast");
    if (!toast) {
      if (!widths.empty()) break;
      continue;
    }
    widths.push_back(WordsWidth(*toast));
    const Rect covered = LargestPicture(*toast).Intersection(strip);
    if (covered.width < strip.width - 1 || covered.height < strip.height - 1)
      framesUncovered.push_back(frame);
  }
  ASSERT_GT(widths.size(), 30);
  EXPECT_THAT(framesUncovered, IsEmpty());
  const float steady = widths[widths.size() / 2];
  EXPECT_GT(steady, 0);
  for (size_t frame = 0; frame < widths.size(); ++frame) {
    EXPECT_GT(widths[frame], 0.9f * steady) << "the words at the toast's frame " << frame;
  }
}

// The open chest's way on stands under it, clear of the chest and its sparkle, as on a phone:
// beside it on a wide screen, it lay over the sparkle. And coins come on the same card as the other
// rewards, where they stood bare.
TEST_P(PopUpLayoutTest, TheOpenChestHasItsWayOnUnderItAndEveryRewardOnOneCard) {
  PlayAt(40);
  ChestPopUp::SetChest_Normal({RewardData::GetCoinsRewards(50), RewardData::GetWandRewards(2)},
                              {.instant = true});
  ASSERT_TRUE(WaitUntil([] { return CanTap("Collect"); }));
  Wait(0.6);  // the sparkle has spread, and the way on has popped in
  const Node& chestPopUp = FindComponent<ChestPopUp>()->node();
  const Rect chest = Stage::ScreenRect(*chestPopUp.Find("Content/Chest"));
  const Rect collect = Stage::ScreenRect(*chestPopUp.Find("Content/Collect"));
  // Screen rectangles run upwards. The chest's picture holds its sparkle.
  EXPECT_LE(collect.Max().y, chest.Min().y - 20) << "under the chest, clear of it";
  EXPECT_GE(collect.Min().y, 0) << "on the screen";
  EXPECT_NEAR(collect.Centre().x, chest.Centre().x, 1);

  std::vector<Vec2> cards;
  for (const Ref<PopUpReward_Slate>& slate : FindComponents<PopUpReward_Slate>()) {
    cards.push_back(LargestPicture(slate->node()).Size());
  }
  ASSERT_EQ(cards.size(), 2);
  EXPECT_EQ(cards[0], cards[1]);
}

// What a new player reads first: the privacy question, the welcome and the first tutorial.
// Where a picture that keeps its shape is drawn in its rectangle, in window pixels from the top.
Rect DrawnInside(const Image& image) {
  const Rect box = Rect::Between(FlipY(Stage::ScreenRect(image.node()).At(kTopLeft)),
                                 FlipY(Stage::ScreenRect(image.node()).At(kBottomRight)));
  const Vec2 shape = image.GetSprite()->size;
  const float scale = std::min(box.width / shape.x, box.height / shape.y);
  const Vec2 size = shape * scale;
  return {box.x + (box.width - size.x) / 2, box.y + (box.height - size.y) / 2, size.x, size.y};
}

// The cookie notice stands at the foot of a tall menu and at the top of a wide one. It hides none
// of the menu's words, the gift's countdown and the version line at the very foot among them, nor
// the logo's picture, which it stood against.
TEST_P(PopUpLayoutTest, TheCookieNoticeHidesNothingOfTheMenu) {
  SetRemote("CMP", Json::Object());
  options.settings.country = "IT";
  PlayAt(40);
  Tap("Home");
  ASSERT_TRUE(WaitUntil([] { return CanTap("CloseCookies"); }));
  Wait(1);
  const Node& notice = *FindComponent<Cookies>()->CookiesGO;
  const Rect rect = Rect::Between(FlipY(Stage::ScreenRect(notice).At(kTopLeft)),
                                  FlipY(Stage::ScreenRect(notice).At(kBottomRight)));
  std::vector<std::string> menuTexts;
  for (const UiItem& item : UiItem::ListAll()) {
    if (!Within(item.path, "Menu") || item.path.find("/Cookies/") != std::string::npos) continue;
    menuTexts.push_back(item.text);
    EXPECT_FALSE(Overlap(item.rect, rect)) << Describe(item);
  }
  EXPECT_THAT(menuTexts, Contains(testing::HasSubstr(":"))) << "the gift's countdown shows";
  EXPECT_THAT(menuTexts, Contains(testing::StartsWith("v "))) << "the version shows";
  const auto logos = FindComponents<Image>();
  const auto logo = std::ranges::find_if(logos, [](const Ref<Image>& image) {
    return image->GetSprite() == Sprites::Find("brand/logo") && image->node().ActiveInHierarchy() &&
           Within(image->node().Path(), "Menu");
  });
  ASSERT_NE(logo, logos.end());
  EXPECT_FALSE(Overlap(DrawnInside(**logo), rect)) << "the logo";
}

// The names under the menu's shortcuts, the gift's countdown among them, read as names of their
// own: between two neighbours stands a clear gap, wider than the space between two words of one.
TEST_P(PopUpLayoutTest, TheMenusShortcutsKeepTheirNamesApart) {
  SetRemote("CMP", Json::Object());
  options.settings.country = "IT";  // with the cookie notice, which raises the shortcuts
  PlayAt(40);
  Tap("Home");
  ASSERT_TRUE(WaitUntil([] { return CanTap("CloseCookies"); }));
  Wait(1);
  for (const bool noticeShown : {true, false}) {
    struct Name {
      std::string text;
      float left, right, size;
    };
    std::vector<Name> names;
    for (const Ref<Text>& text : FindComponents<Text>()) {
      const Node& node = text->node();
      if (!node.ActiveInHierarchy() || node.Name() != "Label" || Faded(node) ||
          node.Path().find("/Shortcuts/") == std::string::npos ||
          node.Path().find("/Clock/") != std::string::npos) {
        continue;
      }
      EXPECT_GE(text->GetLayout().fontSize, text->Style().size * 0.97f)
          << '"' << text->VisibleText() << "\" shrank to fit its box";
      const auto [left, right] = Letters(*text);
      const float unit = Stage::ScreenRect(node).width / node.Size().x;
      names.push_back({text->VisibleText(), left, right, text->GetLayout().fontSize * unit});
    }
    ASSERT_GE(names.size(), 3) << "the shop, the gift and the quests";
    std::ranges::sort(names, {}, &Name::left);
    for (size_t i = 1; i < names.size(); ++i) {
      const Name& a = names[i - 1];
      const Name& b = names[i];
      EXPECT_GE(b.left - a.right, 1.5f * a.size)
          << '"' << a.text << "\" and \"" << b.text << "\" with the notice "
          << (noticeShown ? "shown" : "closed");
    }
    if (noticeShown) {
      Tap("CloseCookies");
      Wait(1);
    }
  }
}

TEST_P(PopUpLayoutTest, TheFirstQuestionsAndTheFirstTutorialReadInWholeLines) {
  options.size = GetParam().size;
  options.settings.country = "ES";
  options.settings.language =
      Unicode::ToLower(Localization::LanguageShortCodes(GetParam().language)[0]);
  Start();
  for (const auto& [popUp, answer] : {std::pair{"CMPPopUp", "Answer1"}, {"Level1Choice", "Yes"}}) {
    ASSERT_TRUE(WaitForPopUp(popUp)) << Strings::Join(Driver::Popups(), ", ");
    Wait(1.5);
    ExpectWholeLines(popUp);
    Tap(answer);
  }
  ASSERT_TRUE(TapThrough(Tutorial::IsAnyTutorialActive));
  Wait(1);
  ExpectWholeLines("the first tutorial");
}

TEST_P(PopUpLayoutTest, EachPowersTutorialReadsInWholeLines) {
  options.size = GetParam().size;
  for (const int level : {2, 4, 5, 7, 19}) {
    StartFrom(level, [](Profile& profile) {
      profile.TutorialsCompleted().clear();
      profile.Progression().Unlock_Hint_Bullseye = true;
      profile.Progression().Unlock_Hint_Rocket = true;
      profile.Settings.ChosenLanguage = GetParam().language;
    });
    ASSERT_TRUE(TapThrough(Tutorial::IsAnyTutorialActive)) << level;
    Wait(1);
    ExpectWholeLines(fmt::format("the tutorial of level {}", level));
    Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(
    , PopUpLayoutTest, testing::ValuesIn([] {
      std::vector<Setting> settings;
      for (Vec2 size : {Vec2{540, 1080}, {1280, 720}, {1920, 1080}, {2560, 1440}}) {
        for (Language language :
             {Language::English, Language::Spanish, Language::French, Language::German}) {
          settings.push_back({size, language});
        }
      }
      return settings;
    }()),
    Named);

}  // namespace
}  // namespace quillet
