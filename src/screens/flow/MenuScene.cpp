/*
 * Builds the menu scene and wires it to one MenuController, which is made first because the parts
 * built after it send it their clicks and fill its fields. What must stay clear of the banner goes
 * into the "Content" area, while the session results cover the whole canvas. The shortcuts have
 * one place per orientation, and in portrait a second one for when the cookie notice shows, so
 * they can be tied to the notice only after both are built.
 */
#include "DovrinLocalization/LocalizationImageSwitcher.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/MenuController.h"
#include "game/GameFlow/VersionCode.h"
#include "platform/ui/DropDown.h"
#include "screens/common/BannerSpace.h"
#include "screens/consent/ConsentScreens.h"
#include "screens/flow/FlowScreens.h"
#include "screens/kit/Kit.h"
#include "screens/menus/DeveloperTools.h"
#include "screens/menus/WhenShown.h"
#include "screens/progress/ProgressScreens.h"
#include "screens/rewards/CoinCounter.h"
#include "ui/toolkit/FadeCanvas.h"

namespace quillet {
namespace {

constexpr Vec2 kSelectorSize{480, 104};
// Both places are fractions of the content area, measured from its foot, so they move when a
// banner makes that area shorter.
constexpr Vec2 kShortcutsPlace{0.5f, 0.17f};
constexpr Vec2 kShortcutsPlaceInLandscape{0.5f, 0.2f};
// As tall as the cookie notice: the gift's countdown hangs under its shortcut, where the notice
// stands in portrait.
constexpr float kShortcutsRiseOverNotice = 168;
// Wide enough apart that two neighbours' names, each up to the width of its box, read as two
// names: "Cadeau dans" beside "Boutique" read as one.
constexpr float kShortcutsSpacing = 112;
// A shortcut is 168 wide and the spacing 112, so neighbours' centres lie 280 apart and boxes of
// 250 leave 30 between two names. A wider box needs a wider spacing.
constexpr Vec2 kShortcutNameSize{250, 56};

// Tells the language of the puzzles, on the button that leads to changing it.
void AddFlag(Node& button) {
  Node& flag = kit::Icon(button, "icon/flag_en", 52).Named("Flag").At(kBottomRight, {-10, 16});
  // The icon starts with the English flag, and the switcher holds one sprite per language. A
  // further puzzle language needs its own pair here.
  flag.Add<LocalizationImageSwitcher>().Images = {
      {Language::English, Sprites::Find("icon/flag_en")},
      {Language::Spanish, Sprites::Find("icon/flag_es")},
      {Language::French, Sprites::Find("icon/flag_fr")},
      {Language::German, Sprites::Find("icon/flag_de")}};
}

void AddHeader(Node& area, MenuController& menu) {
  const auto settings = kit::RoundButton(area, "Settings", "glyph/gear")
                            .At(kTopLeft, {92, -106})
                            .OnClick(menu, &MenuController::ShowSettings);
  AddFlag(*settings.body);
  menu.UI_CoinsText = BuildCoinCounter(area, [&menu] { menu.ShowMarketUI(); })
                          .At(kTopRight, {-196, -106})
                          ->CurrencyCoin;
}

kit::ButtonWidget AddShortcut(Node& row, std::string name, const char* icon, std::string caption) {
  const auto button = kit::RoundButton(row, std::move(name), icon, 168);
  // The name hangs below the button's own box, so the row makes no room for it; what stands
  // underneath has to leave that room.
  kit::Label(button, std::move(caption), 38, kWhite)
      .At(kBottom, {0, -40})
      .Sized(kShortcutNameSize)
      .Shadowed();
  return button;
}

Node& AddShortcuts(Node& area, MenuController& menu) {
  Node& row = kit::Row(area, kShortcutsSpacing).Named("Shortcuts");
  AddShortcut(row, "Shop", "icon/shop", "<MENU_SHOP>").OnClick(menu, &MenuController::ShowMarketUI);
  const auto gift = AddShortcut(row, "DailyGift", "icon/calendar", "<GIFT>");
  // This shortcut gets no click handler here: the button and its name go to MakeDailyGiftButton
  // instead. The name is found as the child "Label" and used at once, so that node name has to
  // stay.
  MakeDailyGiftButton(gift, *gift.node().Find("Label"));
  AddShortcut(row, "Quests", "icon/quest", "<MENU_QUESTS>")
      .OnClick(menu, &MenuController::ShowQuestUI);
  menu.GoToMapButton = AddShortcut(row, "Map", "glyph/map", "<MENU_MAP>")
                           .OnClick(menu, &MenuController::LoadLevelsMenuDirectly);
  return row;
}

// In portrait the cookie notice stands at the foot of the screen, and the shortcuts rise over it
// while it shows; in landscape it stands at the top.
void KeepClearOfTheNotice(Node& shortcuts, Node& notice) {
  // Both facts are kept, even while one has no effect. If the notice appears in landscape the row
  // stays where it is, but noticeShown is remembered, and the next turn to portrait lifts the row
  // by 168 without another call from the notice.
  struct Placing {
    bool landscape = false;
    bool noticeShown = false;
  };
  // The two callbacks below outlive this function and must see each other's changes, so they share
  // one state on the heap. A local would be gone by then, and separate copies would drift apart.
  auto placing = std::make_shared<Placing>();
  const auto place = [&shortcuts, placing] {
    if (placing->landscape) {
      shortcuts.At(kShortcutsPlaceInLandscape);
    } else {
      shortcuts.At(kShortcutsPlace, {0, placing->noticeShown ? kShortcutsRiseOverNotice : 0});
    }
  };
  // Places the row for portrait without a notice, the defaults above, so that it has a position
  // before either callback reports.
  place();
  kit::WhenTurned(shortcuts, [placing, place](bool landscape) {
    placing->landscape = landscape;
    place();
  });
  WhenShown(notice, [placing, place](bool shown) {
    placing->noticeShown = shown;
    place();
  });
}

Node& AddLevelEntry(Node& list, const std::string& text, Action choose) {
  // The width is what the list leaves between its side insets of 24: 480 - 24 - 24 = 432.
  const auto entry =
      kit::Pressable(list, text, {kSelectorSize.x - 48, 88}).OnClick(std::move(choose));
  kit::Shape(*entry.body, "shape/rounded_small", palette::kSand);
  kit::Label(*entry.body, text, 44).Stretch();
  return entry;
}

void AddLevelSelector(Node& play, MenuController& menu) {
  const auto button = kit::Pressable(play, "LevelSelector", kSelectorSize).At(kTop, {0, 86});
  kit::Shape(*button.body, "shape/pill", palette::kCream);
  kit::Icon(*button.body, "glyph/arrow_up", 48, palette::kInk).At(kRight, {-56, 0});

  auto& selector = button.node().Add<DropDown>();
  selector.caption = kit::Label(*button.body, "", 46).Stretch({90, 0, 90, 0});
  // The pivot is the card's bottom edge, so the list extends upward from its place above the Play
  // button, whatever its height.
  selector.list =
      kit::Card(play, {kSelectorSize.x, 380}).Pivoted(kBottom).At(kTop, {0, 150}).Hidden();
  selector.scroll = kit::ScrollList(*selector.list, kVertical, 10).Stretch({24, 24, 24, 36});
  // The drop-down gets the function itself and calls it for its entries, passing the list, the
  // text and what a choice does.
  selector.entry = AddLevelEntry;
  // The click is wired last because its target, the DropDown, sits on this same button and has to
  // exist first. The copied widget still refers to the same node.
  kit::ButtonWidget(button).OnClick(selector, &DropDown::Toggle);
  menu.LevelsDropDown = selector;
  menu.LevelsDropDownPanel = button;
}

void AddPlayButton(Node& area, MenuController& menu) {
  // The place stays still while the Play button inside it breathes. The level selector hangs on
  // the place and not on the button, or it would move along.
  Node& place = area.AddChild("PlayPlace").At({0.5f, 0.36f}).Sized({620, 172});
  kit::PlaceInLandscape(place, {0.5f, 0.44f}, {});
  const auto play = kit::Button(place, "Play", "<PLAY>").Stretch().OnClick(menu, [&menu] {
    menu.PlayButtonClicked(GameFlow::kNextLevel);
  });
  play.label->Set(&TextStyle::size, 72);
  kit::Breathe(play);
  AddLevelSelector(place, menu);
}

void AddResults(Node& canvas, MenuController& menu) {
  // Its parent is the canvas and not the content area, so the dimmer also darkens the margins
  // outside the safe area and the banner's strip. It stays inactive until the controller shows it.
  Node& panel = canvas.AddChild("SessionResults").Stretch().SetActive(false);
  kit::Dimmer(panel);
  Node& card = kit::Card(panel, {820, 700});
  kit::PopIn(card);
  menu.SessionResultsPanel = panel;
  menu.WonText = kit::Ribbon(card, "").At(kTop);
  menu.SessionResultsCoinsText = kit::Label(card, "", 110, palette::kLeaf).At(kCentre, {0, 140});
  menu.TotalCoinsText = kit::Counter(card, "icon/coin").At(kCentre, {0, -10});
  kit::Button(card, "CloseResults", "<CONTINUE>")
      .At(kBottom, {0, 140})
      .OnClick(menu, &MenuController::CloseSessionResultsUI);
}

}  // namespace

void BuildMenuScene(Node& scene) {
  auto& menu = scene.AddChild("MenuController").Add<MenuController>();
  Node& canvas = kit::ScreenCanvas(scene, "Menu", Layer::kScene);
  canvas.Add<FadeCanvas>().myCG = canvas.Get<CanvasGroup>();
  Node& safeArea = kit::SafeArea(canvas);
  Node& area = safeArea.AddChild("Content").Stretch();
  // The strip is made first and then given the banner's height; as it grows, the foot of the area
  // rises with it, and so does everything placed in the area below.
  FitToBanner(AddBannerSpace(safeArea, area), canvas);

  // In landscape, clear of the cookie notice over it.
  kit::Picture(area, "brand/logo").Sized({900, 400}).At({0.5f, 0.68f}).InLandscape({0.5f, 0.70f});
  AddHeader(area, menu);
  Node& shortcuts = AddShortcuts(area, menu);
  AddPlayButton(area, menu);
  // Outlined, for it may stand over any part of the landscape.
  Node& version = kit::Label(area, "", 30, kWhite)
                      .Outlined(palette::kInk.WithAlpha(0.6f), 3)
                      .At(kBottom, {0, 40})
                      .InLandscape(kBottomRight, {-120, 40});
  version.Add<VersionCode>();
  // The card is watched and not the notice's root, for the root stays active while the notice is
  // hidden and would tell nothing.
  KeepClearOfTheNotice(shortcuts, *BuildCookieNotice(area).Find("Card"));
  AddResults(canvas, menu);
  BuildDeveloperTools(scene);
}

}  // namespace quillet
