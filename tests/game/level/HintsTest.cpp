/*
 * Stocks a profile with hints and coins, plays a level and checks what the hints show, charge and
 * draw, then how hidden words are listed and paid, and how a refused word looks and sounds.
 * PlayWith hands the balances over as the level is set up, Use taps a hint and waits for it to
 * finish, and Balance reads the result from the currency manager. The layout tests compare
 * rectangles on the screen, so time must pass after a tap or a resize before they measure.
 */
#include <fmt/core.h>

#include "DovrinLocalization/Localization.h"
#include "driver/GameProbe.h"
#include "foundation/RemoteConfig/GamePlay_RCSettings.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "game/level/bees/BeeParticle.h"
#include "game/level/bees/BeesParticleManager.h"
#include "game/level/board/UIDescriptionPanel.h"
#include "game/level/board/UIGridPanelController.h"
#include "game/level/hidden/HiddenWordsPopUp.h"
#include "game/level/hidden/NewHiddenInGameButtonController.h"
#include "game/level/hints/HintKinds.h"
#include "game/level/wheel/LetterControlManager.h"
#include "game/level/wheel/PreviewController.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/engine/Scenes.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "screens/kit/Palette.h"
#include "screens/level/HiddenWords.h"
#include "services/Analytics/Analytics.h"
#include "support/LevelTest.h"
#include "ui/PopUps/PopUp.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class HintsTest : public LevelTest {
 protected:
  // The balances go in through the profile rather than after the start, because bees take off by
  // themselves once the level begins. Currencies that are not named keep what the profile has.
  void PlayWith(int level, std::map<std::string, int> balances) {
    PlayLevel(level, [&](Profile& profile) {
      for (const auto& [key, amount] : balances) profile.Currency[key] = amount;
    });
  }
  // The wait covers the hint's whole animation. A test of quick repeated taps has to call Tap
  // itself.
  void Use(std::string_view hint) {
    Tap(hint);
    Wait(2.5);
  }
  static int Balance(const std::string& key = "Money") {
    return CurrencyManager::i()->GetCurrency(key);
  }
};

TEST_F(HintsTest, AHintComesFromTheStockThenForCoinsAndADoubleTapGivesOne) {
  PlayWith(kFullestLevel, {{"Hint", 1}, {"Money", 99}});
  // Nothing of these three is in stock, and the 99 coins do not make their buttons tappable.
  EXPECT_FALSE(CanTap("Rocket") || CanTap("Bullseye") || CanTap("Bees"));
  // The second tap comes 0.3 seconds after the first, while the first hint is still running. One
  // letter and untouched coins show that it was ignored.
  Tap("Hint");
  Wait(0.3);
  Use("Hint");
  EXPECT_EQ(ShownLetters(), 1);
  EXPECT_EQ(Balance(), 99);

  Use("Hint");
  // The stock is used up, so this hint cost 50 coins: 99 - 50 = 49. That is one too few for
  // another.
  EXPECT_EQ(Balance(), 49);
  // Offline, the hint that cannot be paid for shows no letter and ends in a single toast.
  Settings().online = false;
  Use("Hint");
  EXPECT_EQ(ShownLetters(), 2);
  EXPECT_EQ(Calls("device", "toast").size(), 1);
}

TEST_F(HintsTest, ASaleHalvesThePriceOfAsManyHintsAsItHolds) {
  PlayWith(kFullestLevel, {{"Money", 500}});
  GEvent_RoulettePopUp_HintSales{.amount = 2, .animated = true}.FireEvent();
  // Two hints at half price, 500 to 475 to 450, and then the full 50 again, down to 400.
  for (int left : {475, 450, 400}) {
    Use("Hint");
    EXPECT_EQ(Balance(), left);
  }
}

TEST_F(HintsTest, TheRocketShowsFiveLettersAlsoInAResumedLevelAndKeepsItsButton) {
  PlayWith(kFullestLevel, {{"Rocket", 1}});
  // The rocket is fired in the level as it was resumed, not in the one that was freshly started.
  Restart();
  ReachLevel();
  Use("Rocket");
  EXPECT_EQ(ShownLetters(), 5);
  // The single rocket has been spent by now, so the button must outlast its stock.
  EXPECT_TRUE(CanTap("Rocket"));
}

TEST_F(HintsTest, TheBullseyeChargesOnlyForAPick) {
  PlayWith(kFullestLevel, {{"Bullseye", 1}, {"Money", 100}});
  const auto cells = FindComponents<UILetter>();
  Use("Bullseye");
  // The second tap on the button leaves the pick again. The tap on a cell that follows must then
  // neither show a letter for the bullseye nor take it from the stock.
  Use("Bullseye");
  driver->Tap(PixelOf(cells[0]->node()));
  EXPECT_EQ(Balance("Bullseye"), 1);

  // The first pick uses the one in stock and leaves the 100 coins alone; the second finds the
  // stock empty and costs all 100.
  for (int pick : {0, 1}) {
    Use("Bullseye");
    driver->Tap(PixelOf(cells[pick]->node()));
    Wait(1);
    EXPECT_EQ(cells[pick]->myText->GetText(), cells[pick]->MyData.Value());
    EXPECT_EQ(Balance(), pick == 0 ? 100 : 0);
  }
}

// The back key leaves the pick, as it closes a popup, and only then offers to leave the game.
TEST_F(HintsTest, TheBackKeyLeavesTheBullseyesPickBeforeTheGame) {
  PlayWith(kFullestLevel, {{"Bullseye", 1}});
  Use("Bullseye");
  ASSERT_TRUE(*HintBehaviour_BullseyeHint::StatusActive);
  driver->Back();
  Wait(0.5);
  EXPECT_FALSE(*HintBehaviour_BullseyeHint::StatusActive);
  EXPECT_THAT(Calls("device", "toast"), IsEmpty()) << "no word of leaving the game yet";
  driver->Back();
  Wait(0.5);
  EXPECT_EQ(Calls("device", "toast").size(), 1);
  // Leaving the pick without choosing a cell costs nothing.
  EXPECT_EQ(Balance("Bullseye"), 1);
}

TEST_F(HintsTest, TheWandsBubbleKeepsToTheBoardClearOfItsWordUntilAWordIsFoundOrAPopUpOpens) {
  // The stock is matched to the level: one wand a word at two window sizes, and one more after the
  // loop, which brings the balance to exactly 0. That makes ten words, 2 x 10 + 1 = 21, so a level
  // with another number of words needs another stock.
  PlayWith(kFullestLevel, {{"Wand", 21}});
  for (Vec2 size : {Vec2{540, 1080}, Vec2{1920, 1080}}) {
    driver->Resize(size);
    for (size_t i = 0; i < Session().Words().size(); ++i) {
      Use("Wand");
      const UIDescriptionPanel& panel = *UIDescriptionPanel::i();
      EXPECT_THAT(BubbleFaults(), IsEmpty()) << size.x << " word " << panel.LastWordID();
      EXPECT_THAT(Texts(), Contains(ClueOf(*Session().WordWithID(panel.LastWordID()))));
    }
  }
  Shot("wand");
  // Finding a word closes the bubble, whichever word its clue was for.
  driver->Trace(Session().Words().front().FullWord());
  Wait(1);
  EXPECT_FALSE(UIDescriptionPanel::IsActive());

  // The last wand shows a clue; the next asks for coins, and the clue leaves that popup alone.
  Use("Wand");
  ASSERT_TRUE(UIDescriptionPanel::IsActive());
  EXPECT_EQ(Balance("Wand"), 0);
  Use("Wand");
  EXPECT_TRUE(PopUp::IsAnyPopUpActive());
  EXPECT_FALSE(UIDescriptionPanel::IsActive());
}

TEST_F(HintsTest, TheWandsClueRingsItsOwnWordAloneWhereWordsCross) {
  PlayWith(kFullestLevel, {{"Wand", 21}});
  const UIGridPanelController& grid = *UIDescriptionPanel::i()->gridController;
  // Counts how many words run through each cell: 1 for a cell that belongs to one word, 2 where
  // two cross. Cells are told apart by the address of their node, which crossing words share.
  std::map<const Node*, int> wordsOfCell;
  for (const WordData& word : Session().Words()) {
    for (const Ref<UILetter>& cell : *grid.GetWordUILetters(word.WordID())) {
      ++wordsOfCell[&cell->node()];
    }
  }
  for (size_t i = 0; i < Session().Words().size(); ++i) {
    Use("Wand");
    const UIDescriptionPanel& panel = *UIDescriptionPanel::i();
    const Node* outline = panel.tooltipGO->Find("WordOutline");
    ASSERT_NE(outline, nullptr);
    const Rect ring = Stage::ScreenRect(*outline);
    const auto& word = *grid.GetWordUILetters(panel.LastWordID());

    // The tail hangs over or under a cell, so along an across word it points at a cell of that word
    // alone, where the word has one.
    const Vec2 tip = PixelOf(*panel.tooltipGO->Find("Aim"));
    // The cell whose centre is nearest to the tip of the tail is taken as the one it points at.
    const auto aimed = std::ranges::min_element(word, {}, [&tip](const Ref<UILetter>& cell) {
      return Distance(PixelOf(cell->node()), tip);
    });
    const bool someAlone = std::ranges::any_of(
        word, [&](const Ref<UILetter>& cell) { return wordsOfCell[&cell->node()] == 1; });
    // A word lies across when its first and last cells are at the same height, give or take less
    // than a pixel.
    const bool across =
        std::abs(PixelOf(word.front()->node()).y - PixelOf(word.back()->node()).y) < 1;
    if (across && someAlone) {
      EXPECT_EQ(wordsOfCell[&(*aimed)->node()], 1) << "word " << panel.LastWordID();
    }
    for (const Ref<UILetter>& cell : FindComponents<UILetter>()) {
      // Cells that are not shown are left out, since their rectangles say nothing about what the
      // player sees.
      if (!cell->node().ActiveInHierarchy()) continue;
      const Rect rect = Stage::ScreenRect(cell->node());
      const bool ours = std::ranges::any_of(
          word, [&](const Ref<UILetter>& own) { return &own->node() == &cell->node(); });
      // A cell counts as ringed when it lies wholly inside the ring. With a ring from x = 0 to
      // 100, a cell from 90 to 120 is cut down to 90 to 100, differs from itself and so counts as
      // outside. The check works both ways: the word's own cells must be inside, and all others
      // must not.
      EXPECT_EQ(ring.Intersection(rect) == rect, ours)
          << "word " << panel.LastWordID() << ", the cell at " << rect.x << " " << rect.y;
    }
  }
}

TEST_F(HintsTest, TheWandsBubbleFollowsItsCellWhenTheWindowTurns) {
  PlayWith(kFullestLevel, {{"Wand", 1}});
  Use("Wand");
  driver->Resize({1280, 720});
  // No new wand is used after the turn; the bubble that is already open has to find its cell's new
  // place.
  Wait(0.1);
  const UIDescriptionPanel& panel = *UIDescriptionPanel::i();
  const Node& cell = panel.gridController->GetWordUILetters(panel.LastWordID())->front()->node();
  EXPECT_LT(Distance(PixelOf(*panel.tooltipTargetRT), PixelOf(cell)), 1);
}

// A bee whose word the player finds on its way leaves at once: it went on, and rested on a letter
// that had just been found.
TEST_F(HintsTest, ABeeLeavesAWordThatThePlayerFindsFirst) {
  PlayWith(kFullestLevel, {{"Bees", 4}});
  // The listener holds its own share of the list, so the list lives for as long as the listener
  // may be called.
  const auto landings = std::make_shared<std::vector<IntVector>>();
  GEvent_Game_UpdateLetter::RegisterListener([landings](const GEvent_Game_UpdateLetter& update) {
    // Letters are also updated when a word is traced; the ending of the description picks out
    // those that a bee has shown.
    if (update.Description.ends_with("(from bees)")) landings->push_back(update.IDs);
  });
  Wait(1.6);  // the bees are over the board
  const auto& words = Session().Words();
  // Leaves the last word open, so the bees still have somewhere to go. Writing the bound as i + 1
  // also avoids an unsigned wrap below zero if there were no words.
  for (size_t i = 0; i + 1 < words.size(); ++i) driver->Trace(words[i].FullWord());
  // Landings up to here may have been on words that were still open, which is allowed. From now on
  // a landing on a completed word is a failure.
  landings->clear();
  Wait(2);
  for (const IntVector& id : *landings) {
    EXPECT_FALSE(Session().WordWithID(id.X)->IsCompleted()) << "a bee landed on word " << id.X;
  }
  EXPECT_THAT(FindComponents<BeeParticle>(), IsEmpty());
}

TEST_F(HintsTest, BeesShowALetterEachAndLeaveCoinsThatPay) {
  PlayWith(kFullestLevel, {{"Bees", 4}});
  Wait(5);
  // Three of the four bees fly at the start and show one letter each, which leaves one in stock.
  EXPECT_EQ(Balance("Bees"), 1);
  EXPECT_EQ(ShownLetters(), 3);
  // Counted before the words are found, because the payment is compared with the coins that were
  // lying on the board.
  const auto coins = std::ranges::count_if(
      FindComponents<UILetter>(), [](const auto& cell) { return cell->CoinObj->ActiveSelf(); });
  EXPECT_GT(coins, 0);
  Shot("bees");
  FindAllWords();
  // Each coin on the board pays one, and the balance holds nothing else at this point.
  EXPECT_EQ(Balance(), coins);

  GEvent_Controller_FreeBees_Given{.amountOfFreeBees = 2}.FireEvent();
  EXPECT_EQ(BeesParticleManager::i()->GetAmountOfFreeBeesActive(), 2);
}

// Walks up through the parents, starting with the node itself, so a node also counts as below
// itself.
bool Below(const Node& node, const Node& root) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at == &root) return true;
  }
  return false;
}

// Rectangles that merely touch do not overlap: the common part must be more than one pixel both
// ways. A shared strip 1 wide and 50 high is still no overlap.
bool Overlap(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  return common.width > 1 && common.height > 1;
}

// A bee that crosses the wheel or a button beside it passes behind it, so that it hides no letter
// and no button; in landscape, where the board stands beside the wheel, no bee crosses the wheel.
class BeeFlightTest : public HintsTest, public testing::WithParamInterface<Vec2> {};

TEST_P(BeeFlightTest, BeesFlyBehindTheWheelAndItsButtonsAndInLandscapeAroundTheWheel) {
  // Set before the level is played, so the game starts at this size instead of being resized with
  // bees already in the air.
  options.size = GetParam();
  PlayWith(kFullestLevel, {{"Bees", 3}});
  const Node& bees = FindComponent<BeesParticleManager>()->node();
  const Node& controls = *BeesParticleManager::i()->FakeMoveFrom->Parent();
  const Rect wheel = Stage::ScreenRect(*controls.Find("WheelPlace"));
  int seen = 0;
  for (int frame = 0; frame < 240; ++frame) {
    Frames(1);
    // Filled anew in each frame while the items are walked in drawing order. When a bee comes up,
    // the list holds the controls drawn before it, which are the ones it would cover. Controls
    // drawn later lie over the bee and are rightly not compared with it.
    std::vector<Rect> drawnControls;
    for (const Stage::Item& item : Stage::Items()) {
      const Node& node = item.graphic->node();
      // What is fully transparent hides nothing and cannot be hidden, whether it is a bee or a
      // control.
      if (item.alpha * item.graphic->GetColor().a <= 0) continue;
      const Rect rect = Stage::ScreenRect(node);
      if (Below(node, controls)) drawnControls.push_back(rect);
      if (!Below(node, bees)) continue;
      ++seen;
      for (const Rect& under : drawnControls) {
        ASSERT_FALSE(Overlap(rect, under)) << "frame " << frame << ": a bee over " << under.x << " "
                                           << under.y << " " << under.width << " " << under.height;
      }
      // In landscape the drawing order is no excuse: a bee may not cross the wheel even behind it.
      ASSERT_FALSE(Screen::IsLandscape() && Overlap(rect, wheel)) << "frame " << frame;
    }
  }
  // Without a bee in sight the checks above would all pass without having tested anything.
  EXPECT_GT(seen, 0) << "no bee flew";
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, BeeFlightTest,
                         testing::Values(Vec2{540, 1080}, Vec2{1920, 1080}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           // Gives names such as 540x1080, since GoogleTest accepts no spaces or
                           // punctuation in them.
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

TEST_F(HintsTest, TheBeeButtonCountsTheBeesLeftAndShowsNoZero) {
  // Looks the button up afresh at each call. Because value() fails when there is no button, an
  // empty text also proves that the button is still there.
  const auto badge = [] { return Driver::FindButton("Bees").value().text; };
  PlayWith(kFullestLevel, {{"Bees", 3}});
  EXPECT_EQ(badge(), "3");
  Wait(5);
  ASSERT_EQ(Balance("Bees"), 0);
  EXPECT_EQ(badge(), "");

  FindAllWords();
  // The second condition keeps the wait from ending on the level that has just been won.
  ASSERT_TRUE(TapThrough([] { return Driver::Playable() && !Session().IsGameEnded(); }));
  EXPECT_EQ(badge(), "") << "the button stays, with nothing to count";
  Shot("bees-none-left");
  CurrencyManager::i()->AddCurrency_UpdateUIInstant("Bees", 2);
  EXPECT_EQ(badge(), "2");
}

TEST_F(HintsTest, ANewBonusWordShowsWhatItEarnsAndThatItIsPaidAtTheEndOfTheLevel) {
  PlayLevel(kFullestLevel);
  const std::string amount =
      std::to_string(RemoteConfigManager::GamePlaySettings().HIDDEN_REWARD_COINS_PER_WORD);
  const std::string earned = Localization::Translate("<HIDDEN_PAID_LATER>", {amount});
  // Guards the searches below: a key left untranslated or an amount that was not filled in would
  // fail here, rather than let the later "not shown" checks pass for the wrong reason.
  ASSERT_TRUE(earned.starts_with("+" + amount + " ")) << earned;
  const auto hidden = GameProbe::BonusWords();
  ASSERT_FALSE(hidden.empty());
  const int before = Balance();
  driver->Trace(hidden[0]);
  Wait(1);
  EXPECT_THAT(Texts(), Contains(earned));
  EXPECT_EQ(Balance(), before) << "the tag says the coins come later, and so they do";
  Shot("bonus-word-earned");
  // The tag leaves by itself, within three seconds of the trace.
  Wait(2);
  EXPECT_THAT(Texts(), Not(Contains(earned)));

  driver->Trace(hidden[0]);
  Wait(1);
  EXPECT_THAT(Texts(), Not(Contains(earned))) << "a word found twice earns nothing more";
}

// The tag stood over the wheel's rim, and, a pale pill, read poorly over its white disc. It stands
// beside the hidden-words button now, below the wheel: on the screen, clear of the wheel and of
// every button, with the longest translation on one line at its own size, in every orientation.
TEST_F(HintsTest, TheBonusWordsTagStandsClearOfTheWheelAndOfTheButtons) {
  // A tag 60 px high, for example, has to keep 20 px away.
  constexpr float kLeastGap = 1.f / 3;  // between the tag and the banner, in the tag's height
  // Faults are collected rather than asserted on the spot, so one run reports all languages and
  // sizes that fail.
  std::vector<std::string> faults;
  for (Language language :
       {Language::English, Language::Spanish, Language::French, Language::German}) {
    StartAtLevel(8, [&](Profile& profile) { profile.Settings.ChosenLanguage = language; });
    const HiddenPaid_listener& paid = *FindComponent<HiddenPaid_listener>();
    const std::string text = Localization::Translate("<HIDDEN_PAID_LATER>", {"20"});
    for (Vec2 size : {Vec2{540, 1080}, Vec2{1920, 1080}, Vec2{2560, 1440}}) {
      driver->Resize(size);
      Wait(1);
      // The text and the animation are set directly, so the tag can be shown at each size without
      // another new bonus word. The wait then has to end while the tag is still up.
      paid.AmountText->SetText(text);
      paid.PaidAnim->Play("Paid");
      Wait(1.3);
      const auto fault = [&](std::string_view what) {
        faults.push_back(fmt::format("{} at {}x{}: the tag {}", text, size.x, size.y, what));
      };
      const Rect tag = Stage::ScreenRect(*paid.AmountText->node().Parent());
      const Rect disc = Stage::ScreenRect(FindComponent<LetterControlManager>()->myImage->node());
      const Vec2 middle = disc.Centre();
      // The point of the tag nearest to the wheel's centre, found by clamping the centre into the
      // tag. For a tag from (100, 50) to (200, 80) and a centre at (150, 200) it is (150, 80), 120
      // away: a disc of radius 130 would touch the tag, one of 110 would not.
      const Vec2 nearest{std::clamp(middle.x, tag.x, tag.Max().x),
                         std::clamp(middle.y, tag.y, tag.Max().y)};
      if ((nearest - middle).Length() < disc.width / 2) fault("stands on the wheel");
      if (tag.x < 0 || tag.y < 0 || tag.Max().x > size.x || tag.Max().y > size.y) {
        fault("leaves the screen");
      }
      // Stage measures y upwards from the bottom, UiItem downwards from the top, so the tag is
      // turned over before the two are compared. On a screen 1080 high, a tag from 150 to 200 has
      // its upper edge at 1080 - 200 = 880.
      const Rect shown{tag.x, size.y - tag.Max().y, tag.width, tag.height};
      for (const UiItem& item : UiItem::ListAll()) {
        if (item.tappable && !item.rect.Intersection(shown).Empty()) fault("hides " + item.name);
      }
      const Node* banner = Scenes::Host().Find("BannerAd/Strip");
      if (!banner || !banner->ActiveInHierarchy()) fault("was seen with no banner");
      // Turned over in the same way. Without a banner the bottom of the screen stands in, so the
      // remaining checks can still run.
      const float bannerTop = banner ? size.y - Stage::ScreenRect(*banner).Max().y : size.y;
      // Over the banner by a hair it read as a part of the advertisement.
      if (bannerTop - shown.Max().y < kLeastGap * shown.height) {
        fault(fmt::format("stands {:.0f} px above the banner", bannerTop - shown.Max().y));
      }
      const TextLayout& layout = paid.AmountText->GetLayout();
      // A second line, or a font smaller than the style asks for, means that the text did not fit
      // as designed.
      if (layout.lines.size() != 1 || layout.fontSize < paid.AmountText->Style().size) {
        fault("is squeezed");
      }
    }
    Quit();
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(HintsTest, HiddenWordsAreListedOnceAndPaidWhenTheLevelIsWon) {
  PlayLevel(kFullestLevel);
  const auto hidden = GameProbe::BonusWords();
  ASSERT_GE(hidden.size(), 7);
  // Eight traces of seven different words: the first comes again at the end, and must neither be
  // listed twice nor paid twice.
  for (int index : {0, 1, 2, 3, 4, 5, 6, 0}) {
    driver->Trace(hidden[index]);
    Wait(1);
  }
  Tap("HiddenWords");
  Wait(1);
  EXPECT_EQ(std::ranges::count(Texts(), hidden[0]), 1);
  Shot("hidden-words");
  driver->Back();
  ASSERT_TRUE(WaitUntilPlayable());

  FindAllWords();
  ASSERT_TRUE(WaitForPopUp("PopUpWin"));
  EXPECT_EQ(Balance(), 7 * RemoteConfigManager::GamePlaySettings().HIDDEN_REWARD_COINS_PER_WORD);
}

TEST_F(HintsTest, TheFourSlotFormPaysForAFullSetOnce) {
  PlayLevel(kFullestLevel);
  auto& popUp =
      *InstantiateInactive(BuildHiddenWordsSlots, Scenes::Active()).Get<HiddenWordsPopUp>();
  // The form is built inactive and opened by hand, so it is activated first and initialised
  // afterwards, each time it is shown.
  const auto open = [&] {
    popUp.node().SetActive(true);
    popUp.InitializePopUp();
    Wait(2);
  };
  // Five words for four slots: the first four make up the full set, and the fifth is carried over
  // to the next one.
  Player().HiddenSet = {"ONE", "TWO", "SIX", "TEN", "END"};
  open();
  Shot("hidden-slots");
  Tap("TakeCoins");
  // Closed right after the tap, without waiting for the coins to fly. The reward must still
  // arrive, and once.
  Tap("Close");
  Wait(3);
  EXPECT_EQ(Balance(), Profile::HiddenReward);

  open();
  // END is alone in the new set, 1 of 4, so there is nothing to take yet.
  EXPECT_FALSE(CanTap("TakeCoins"));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"END", "?", "1/4"}));
  EXPECT_THAT(Session().hiddenWordsReclaimed, testing::ElementsAre("ONE", "TWO", "SIX", "TEN"));
}

TEST_F(HintsTest, TheFourSlotFormTeachesWithOneWordAndThenShowsItsSlots) {
  PlayLevel(kFullestLevel);
  auto& popUp =
      *InstantiateInactive(BuildHiddenWordsSlots, Scenes::Active()).Get<HiddenWordsPopUp>();
  Player().HiddenSet = {"ONE", "TWO"};
  popUp.node().SetActive(true);
  // Opens the form by its other entry. It counts to 1 instead of 4 and shows no empty slots,
  // although two words are in the set.
  popUp.InitTutorial();
  Wait(2);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"ONE", "1/1"}));
  EXPECT_THAT(Texts(), testing::Not(testing::Contains("?")));

  // Brings the ordinary slots back while the form stays open; a question mark stands for an empty
  // one.
  popUp.ResetHiddenWords();
  Frames();
  EXPECT_EQ(std::ranges::count(Texts(), "?"), 3);
  Tap("Close");
  Wait(2);
  EXPECT_FALSE(popUp.node().ActiveSelf());
}

TEST_F(HintsTest, OnceTheCoinsOfAFullSetLandTheSlotsStartAgain) {
  PlayLevel(kFullestLevel);
  auto& popUp =
      *InstantiateInactive(BuildHiddenWordsSlots, Scenes::Active()).Get<HiddenWordsPopUp>();
  Player().HiddenSet = {"ONE", "TWO", "SIX", "TEN", "END"};
  std::vector<std::string> offers;
  GEvent_TotalRewardedViewed::RegisterListener(
      [&offers](const GEvent_TotalRewardedViewed& offer) { offers.push_back(offer.Origin); });
  popUp.node().SetActive(true);
  popUp.InitializePopUp();
  Wait(2);
  Tap("TakeCoins");
  // The form is left open this time, so the slots have to start again in place, without a new
  // InitializePopUp.
  Wait(4);
  EXPECT_EQ(Balance(), Profile::HiddenReward);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"END", "?", "1/4"}));
  EXPECT_EQ(offers, std::vector<std::string>{"Hidden"});
}

TEST_F(HintsTest, WithoutACoinEmitterHiddenWordsAreStillPaid) {
  PlayLevel(kFullestLevel, [](Profile& profile) { profile.HiddenSet = {"ONE", "TWO"}; });
  ParticleManager::GetInstance("coins")->node().Destroy();
  // The destroyed emitter has to be gone before the win, or the coins could still fly from it; the
  // assertion below confirms that it is.
  Frames(1);
  ASSERT_FALSE(ParticleManager::GetInstance("coins"));
  FindAllWords();
  ASSERT_TRUE(WaitForPopUp("PopUpWin"));
  // Two words at 2 coins each, paid although nothing can carry the coins across the screen.
  EXPECT_EQ(Balance(), 4);
}

TEST_F(HintsTest, EachKindOfWordHasItsSoundAndItsShake) {
  PlayLevel(kFullestLevel);
  const WordData word = Session().Words().front();
  const std::string hidden = GameProbe::BonusWords().front();
  const auto soundOf = [this](const std::string& traced) -> std::string {
    // Lets the sound of the previous trace run out, since the loop below answers with the first
    // alias it finds playing.
    Wait(3);
    driver->Trace(traced);
    // A found word's own letters give way at once to its tiles, which spell it out.
    EXPECT_EQ(FindComponent<PreviewController>()->PreviewText->GetText(), traced);
    for (const char* alias : {"CorrectWord", "WrongWord", "HiddenWord"}) {
      if (SoundSystem::i()->IsPlayingSound(alias)) return alias;
    }
    return "";
  };
  const auto shakingCells = [this] {
    // The shake is brief, so it is looked at right after the trace. A cell counts while its
    // rotation is anything but 0.
    Wait(0.05);
    return std::ranges::count_if(FindComponents<UILetter>(), [](const auto& cell) {
      return cell->TemplateAnimator->node().Rotation() != 0;
    });
  };
  // The first two letters of a word are neither a word of the level nor a hidden one, so they are
  // refused.
  EXPECT_EQ(soundOf(word.FullWord().substr(0, 2)), "WrongWord");
  EXPECT_EQ(soundOf(hidden), "HiddenWord");
  // The same hidden word a second time is refused like a wrong one.
  EXPECT_EQ(soundOf(hidden), "WrongWord");
  EXPECT_EQ(soundOf(word.FullWord()), "CorrectWord");
  EXPECT_EQ(shakingCells(), 0);
  EXPECT_EQ(soundOf(word.FullWord()), "WrongWord");
  // Tracing a word that is already found shakes its own cells, one for each letter, and no others.
  EXPECT_EQ(shakingCells(), word.Letters().size());
}

// The finger has left the wheel by the time the eye looks at the word, so the refusal must last.
TEST_F(HintsTest, AWrongWordIsStillSeenToBeRefusedAfterTheFingerHasLeft) {
  PlayLevel(kFullestLevel);
  const auto preview = FindComponents<PreviewController>().front();
  driver->Trace(Session().Words().front().FullWord().substr(0, 2));
  Wait(0.25);
  float widestSwing = 0;
  // The swing passes through the middle, where a single look would read about 0, so the widest of
  // twelve frames is taken. The colour, by contrast, must hold in each of them.
  for (int frame = 0; frame < 12; ++frame) {
    Frames(1);
    EXPECT_EQ(preview->myImage->GetColor(), palette::kCoral);
    widestSwing = std::max(widestSwing, std::abs(preview->myAnim->node().AnchoredPosition().x));
  }
  EXPECT_GT(widestSwing, 12);
}

}  // namespace
}  // namespace quillet
