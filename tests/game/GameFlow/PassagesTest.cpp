#include "Ads/AdManager.h"
#include "driver/GameProbe.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/level/PopUpWin.h"
#include "game/level/board/GameParticles.h"
#include "game/level/board/KeyParticle.h"
#include "game/level/board/MotivationalWords.h"
#include "game/level/wheel/LetterControlManager.h"
#include "game/level/wheel/PreviewController.h"
#include "menus/settings/SettingsPanelController.h"
#include "menus/tutorials/Tutorial.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI.h"
#include "meta/DailyGift/DailyGiftPanelUI.h"
#include "meta/DailyGift/TimedActivity.h"
#include "meta/progression/PopUpNewLevel.h"
#include "meta/progression/PopUpNewLevel_Reward.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/roulette/RoulettePopUp.h"
#include "meta/streak/StreakMarkerPanel.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "platform/engine/Unicode.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "services/splash/OstrelSplashVideoPlay.h"
#include "support/FlowTest.h"
#include "ui/BackgroundCanvas/BackgroundCanvas.h"
#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"
#include "ui/BackgroundCanvas/FakeBackground.h"
#include "ui/PopUps/FreshCardGuard.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/PopUps/PopUpObject.h"
#include "ui/PopUps/PopUp_Template.h"
#include "ui/toolkit/FadeCanvas.h"
#include "ui/toolkit/MoneyParticle.h"
#include "ui/toolkit/ParticleManager.h"
#include "ui/toolkit/ScreenStill.h"

// What a player sees between two screens, frame by frame on the driver's clock: from level to
// level, through the popups of a rank-up, a chest and the daily gift, between the menu and the
// level, and as a found word's letters leave for the grid. Nothing bare, cut or shown twice.
namespace quillet {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Le;

// How much of a node is seen, before whatever is drawn over it.
float Opacity(const Node* node) {
  if (!node || !node->ActiveInHierarchy()) return 0;
  float opacity = 1;
  for (; node; node = node->Parent()) {
    if (const CanvasGroup* group = node->Get<CanvasGroup>()) opacity *= group->Alpha();
  }
  return opacity;
}

// How much of the level's board is seen through the landscapes that popups and the loading screen
// draw over it.
float Exposure(const Node* board) {
  float seen = Opacity(board);
  for (const Ref<FakeBackground>& mirror : FindComponents<FakeBackground>()) {
    seen *= 1 - Opacity(&mirror->node());
  }
  return seen;
}

// How much of the landscapes that a popup draws behind itself is seen: they hide whatever lies
// under that popup.
float Cover(const Node* popUp) {
  float most = 0;
  for (const Ref<FakeBackground>& mirror : FindComponents<FakeBackground>()) {
    const Node* above = &mirror->node();
    while (above && above != popUp) above = above->Parent();
    if (above) most = std::max(most, Opacity(&mirror->node()));
  }
  return most;
}

bool Fading(float opacity) { return opacity > 0.001f && opacity < 0.999f; }

// How far two pictures of the screen are apart, from 0 to 1.
float MeanDifference(const Bitmap& a, const Bitmap& b) {
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1;
  uint64_t sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
  return static_cast<float>(sum) / (255.f * static_cast<float>(a.pixels.size()));
}

// The most that one frame changed the picture of the screen, from now until `open` has held for
// `frames` frames. A cut from one screen to another changes it by several hundredths at once.
float LargestStepUntil(const std::function<bool()>& open, int frames,
                       const std::function<void()>& nextFrame) {
  Bitmap before = Service<Renderer>().Capture(Stage::Picture());
  float largest = 0;
  for (int frame = 0, shown = 0; shown < frames; ++frame) {
    if (frame >= 60 * 10) {
      ADD_FAILURE() << "the popup never came";
      return 1;
    }
    nextFrame();
    Bitmap now = Service<Renderer>().Capture(Stage::Picture());
    largest = std::max(largest, MeanDifference(before, now));
    before = std::move(now);
    shown += open();
  }
  return largest;
}

// The host's banner, once it has been made.
const Node* Banner() {
  for (const Ref<Node>& child : Scenes::Host().Children()) {
    if (child->Name() == "BannerAd") return child.Get();
  }
  return nullptr;
}

Node* Board() {
  GameController* controller = GameController::i();
  return controller && controller->fCanvas ? &controller->fCanvas->node() : nullptr;
}

template <class PopUpKind>
Node* PopUpNode() {
  const Ref<PopUpKind> popUp = FindComponent<PopUpKind>(Search::kAll);
  return popUp ? &popUp->node() : nullptr;
}

// How much is seen of the board, or of a popup that stands in for it between two screens.
float BoardOrPopUpSeen(const Node* board) {
  return std::max({Exposure(board), Opacity(PopUpNode<PopUpWin>()),
                   Opacity(PopUpNode<PopUpNewLevel>()), Opacity(PopUpNode<RoulettePopUp>()),
                   Opacity(PopUpNode<ChestPopUp>()), Opacity(PopUpNode<DailyGiftPanelUI>())});
}

struct Passage {
  const char* name;
  int level;
  Vec2 size;
  bool newRank;  // and with it a new landscape
};

class LevelToLevelTest : public FlowTest, public testing::WithParamInterface<Passage> {
 protected:
  // Frame by frame, from the tap on Continue to the next level's first playable frame.
  struct Watched {
    int frames = 0;
    float oldBoardSeen = 0;
    int framesFadingTwo = 0;
    // A new landscape coming in while the board is half seen, itself or through a picture of the
    // landscape that a popup draws over it.
    int framesLandscapeThroughBoard = 0;
    int framesLandscapeBehindBoard = 0;  // the old landscape beside the new one, behind the board
    int framesBare = 0;  // with neither a board nor a popup half seen: the landscape alone
    bool loadingShown = false;
    float bannerLeap = 0;  // the most that the banner became more opaque in one frame
    float bannerBefore = 0;

    void SeeBanner() {
      const float now = Opacity(Banner());
      bannerLeap = std::max(bannerLeap, now - bannerBefore);
      bannerBefore = now;
    }
  };

  Watched PlayThrough() {
    const Ref oldBoard = Board();
    const int level = Session().Parameters().ID;
    Tap("Continue");
    Watched watched;
    watched.bannerBefore = Opacity(Banner());
    for (; !(Driver::Playable() && Session().Parameters().ID != level); ++watched.frames) {
      if (watched.frames > 60 * 20) break;
      if (IsOpen(PopUp::LEVEL_UP_ADV_POPUP) && CanTap("Continue")) Tap("Continue");
      Frames();
      watched.oldBoardSeen = std::max(watched.oldBoardSeen, Exposure(oldBoard.Get()));
      const Node* board = Board() != oldBoard.Get() ? Board() : nullptr;
      const int fading = Fading(Opacity(board)) + Fading(Opacity(PopUpNode<PopUpWin>())) +
                         Fading(Opacity(PopUpNode<PopUpNewLevel>())) +
                         Fading(Opacity(FindComponent<LoadingScreenManager>()->SceneThings.Get()));
      watched.framesFadingTwo += fading > 1;
      watched.framesLandscapeThroughBoard +=
          *BackgroundCanvas::InTransition && Fading(Exposure(board));
      watched.framesLandscapeBehindBoard +=
          *BackgroundCanvas::InTransition && Exposure(board) > 0.01f;
      watched.framesBare += BoardOrPopUpSeen(board) < 0.5f;
      for (const std::string& text : Texts()) watched.loadingShown |= text.starts_with("Loading");
      watched.SeeBanner();
    }
    // What arrives last, after the level has become playable.
    for (int frame = 0; frame < 3 * 60; ++frame) {
      Frames();
      watched.SeeBanner();
    }
    return watched;
  }

  // The first change of a run is a quick one, and later ones are what players see every few levels.
  void SpendTheFirstChangeOfLandscape() {
    BackgroundCanvasManager::i()->SetNextCanvas();
    FindComponent<BackgroundCanvas>()->ChangeBG();
    ASSERT_TRUE(WaitUntil([] { return !*BackgroundCanvas::InTransition; }));
  }
};

INSTANTIATE_TEST_SUITE_P(Passages, LevelToLevelTest,
                         testing::Values(Passage{"Portrait", 5, {540, 1080}, false},
                                         Passage{"NewLandscape", 3, {1920, 1080}, true}),
                         [](const auto& passage) { return std::string(passage.param.name); });

TEST_P(LevelToLevelTest, TheNextLevelComesSoonWithoutTheOldBoardOrTwoFadesAtOnce) {
  const Passage passage = GetParam();
  options.size = passage.size;
  StartAtLevel(passage.level, [&](Profile& profile) {
    if (passage.newRank) profile.Cheat_SetRankAndExp(20, 1);
  });
  if (passage.newRank) SpendTheFirstChangeOfLandscape();
  const Sprite* landscape = *BackgroundCanvas::CurrentBackground;
  FindAllWords();
  ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));

  const Watched watched = PlayThrough();
  EXPECT_EQ(Session().Parameters().ID, passage.level + 1);
  EXPECT_EQ(watched.oldBoardSeen, 0);
  EXPECT_EQ(watched.framesFadingTwo, 0);
  EXPECT_EQ(watched.framesLandscapeThroughBoard, 0);
  EXPECT_FALSE(watched.loadingShown);
  if (AdManager::i()->ShouldBeBanner(false)) {
    EXPECT_GT(Opacity(Banner()), 0.999f) << "the banner is back";
  }
  EXPECT_LT(watched.bannerLeap, 0.5f) << "the banner eases in";
  EXPECT_EQ(*BackgroundCanvas::CurrentBackground != landscape, passage.newRank);
  // The game's own time: the driver's clock moves 1/60 s a frame.
  EXPECT_EQ(watched.framesBare, 0);
  if (!passage.newRank) {
    EXPECT_LE(watched.frames, 72) << "from Continue to a playable level";
  }
  // A new rank's landscape comes in behind the rank's card, before the next board shows.
  EXPECT_EQ(watched.framesLandscapeBehindBoard, 0);
}

class PopUpChainTest : public FlowTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(RankCard, PopUpChainTest, testing::Values(false, true),
                         [](const auto& tapped) {
                           return tapped.param ? "Tapped" : "LeftToItsTimer";
                         });

// A player who waits on each popup of a rank-up, or taps the rank's card as soon as it can be: the
// prize wheel's timer comes before the rank's popup closes itself, and the chest comes while the
// wheel leaves. Each one goes before the next shows, so no frame holds two popups, or the button of
// one under the other, and some dimmer stays in front of the bright landscape from one to the next.
// The next level's landscape comes in behind its whole board: under a picture of the landscape that
// the chest drew behind itself, the board seemed to fade in through both landscapes at once. The
// chest stands until the next board is up behind it: gone at once, it left its dimmer alone over
// the landscape for half a second.
TEST_P(PopUpChainTest, ARankUpsPopUpsShowOneAtATime) {
  const bool tapTheRanksCard = GetParam();
  StartAtLevel(2);
  Player().Progression().Unlock_Roulette = true;
  Player().SetCurrentExp(20);
  FindAllWords();

  std::vector<std::string> seen;
  int framesWithTwo = 0;
  int framesBareToChest = 0;     // from the rank's card, through the wheel, to the chest
  int framesBareAfterChest = 0;  // as the chest leaves, and the next level and landscape come in
  int framesDimmedOnly = 0;  // once the chest has stood: its dimmer, with neither board nor chest
  bool chestStood = false;
  int framesLandscapeThroughBoard = 0;  // a new landscape coming in while the board is half seen
  bool rankWasIn = false;
  bool chestWasIn = false;
  for (int frame = 0; !(Driver::Playable() && Session().Parameters().ID == 3); ++frame) {
    ASSERT_LT(frame, 60 * 40) << "the next level never came";
    Frames();
    // Back to front.
    const std::pair<const char*, Node*> popUps[] = {{"PopUpWin", PopUpNode<PopUpWin>()},
                                                    {"PopUpNewLevel", PopUpNode<PopUpNewLevel>()},
                                                    {"RoulettePopUp", PopUpNode<RoulettePopUp>()},
                                                    {"ChestPopUp", PopUpNode<ChestPopUp>()}};
    std::vector<std::string> shown;
    float most = 0;
    for (size_t i = 0; i < std::size(popUps); ++i) {
      float seen = Opacity(popUps[i].second);
      for (size_t above = i + 1; above < std::size(popUps); ++above) {
        seen *= 1 - Cover(popUps[above].second);
      }
      if (seen > 0.01f) shown.emplace_back(popUps[i].first);
      most = std::max(most, seen);
      if (popUps[i].first == std::string_view("PopUpNewLevel")) rankWasIn |= seen > 0.99f;
    }
    const bool chestCame = std::ranges::count(seen, "ChestPopUp") > 0;
    framesBareToChest += rankWasIn && !chestCame && most < 0.5f;
    chestWasIn |= chestCame;
    framesBareAfterChest += chestWasIn && BoardOrPopUpSeen(Board()) < 0.5f;
    const Node* chest = PopUpNode<ChestPopUp>();
    const float chestSeen = Opacity(chest ? chest->Find("Content") : nullptr);
    chestStood |= chestSeen > 0.999f;
    framesDimmedOnly += chestStood && std::max(Exposure(Board()), chestSeen) < 0.5f;
    framesLandscapeThroughBoard += *BackgroundCanvas::InTransition && Fading(Exposure(Board()));
    if (shown.size() > 1) {
      if (framesWithTwo++ == 0) ADD_FAILURE() << "seen together: " << testing::PrintToString(shown);
    }
    if (!shown.empty() && (seen.empty() || seen.back() != shown.back()))
      seen.push_back(shown.back());
    if (IsOpen(PopUp::LEVEL_UP_ADV_POPUP)) {
      if (tapTheRanksCard && CanTap("Continue")) Tap("Continue");
      continue;
    }
    if (frame % 15 != 0) continue;
    for (const char* way : {"Continue", "Spin", "Claim"}) {
      if (CanTap(way)) {
        Tap(way);
        break;
      }
    }
  }
  EXPECT_EQ(framesWithTwo, 0);
  EXPECT_EQ(framesBareToChest, 0);
  EXPECT_EQ(framesBareAfterChest, 0);
  // As the chest's words go and its landscape lifts, as any card that leaves onto a board.
  EXPECT_LE(framesDimmedOnly, 2);
  EXPECT_EQ(framesLandscapeThroughBoard, 0);
  EXPECT_THAT(seen,
              testing::ElementsAre("PopUpWin", "PopUpNewLevel", "RoulettePopUp", "ChestPopUp"));
}

float LettersSeen();

// What the coin counter of the screen shows.
int CoinsShown() {
  const CurrencyUI* counter = CurrencyUI::GetInstance(CurrencyManager::MONEY);
  return counter ? std::stoi(counter->CurrencyCoin->GetText()) : -1;
}

// A level won with the experience that raises the rank, its win popup ready for Continue.
class RankCardTest : public FlowTest {
 protected:
  void WinARankUp(bool wheelUnlocked = false) {
    StartAtLevel(2);
    Player().Progression().Unlock_Roulette = wheelUnlocked;
    Player().SetCurrentExp(20);
    FindAllWords();
    ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));
  }
};

// The rank's card answers the tap at once, though it waits for the next board: kept whole until
// then, it read as a tap that had missed. (Its words wait with it: CardLeavingTest.)
TEST_F(RankCardTest, GoingOnTakesItsContinueAwayAtOnce) {
  ASSERT_NO_FATAL_FAILURE(WinARankUp());
  Tap("Continue");
  ASSERT_TRUE(WaitUntil([] { return IsOpen(PopUp::LEVEL_UP_ADV_POPUP) && CanTap("Continue"); }));
  const Ref<CanvasGroup> way = FindComponent<PopUpNewLevel>()->wayCG;
  ASSERT_TRUE(way);
  Tap("Continue");
  Wait(0.2);
  EXPECT_TRUE(IsOpen(PopUp::LEVEL_UP_ADV_POPUP)) << "it still waits for the next board";
  EXPECT_LT(Opacity(&way->node()), 0.05f);
  EXPECT_FALSE(CanTap("Continue"));
}

// The rank's coins are paid with its level, and counted only as they fly from its card: the win
// card's count counted them in before. Closed before they fly, the card lets the next count show
// them.
TEST_F(RankCardTest, ItsCoinsAreLeftOutOfTheCountersUntilTheyFly) {
  for (const bool read : {true, false}) {
    SCOPED_TRACE(read ? "read" : "closed at once");
    ASSERT_NO_FATAL_FAILURE(WinARankUp());
    const int total = CurrencyManager::Owned(CurrencyManager::MONEY);
    CurrencyUI::GetInstance(CurrencyManager::MONEY)->InstantUpdate();
    EXPECT_EQ(CoinsShown(), total - RemoteConfigManager::ProgressionSettings().NEW_LEVEL_REWARD);
    Tap("Continue");
    ASSERT_TRUE(WaitForPopUp(PopUp::LEVEL_UP_ADV_POPUP));
    if (read) {
      Wait(PopUpNewLevel::kCoinsAt + 1.4f);
      EXPECT_EQ(CoinsShown(), total) << "landed on the card's level";
    } else {
      Tap("Continue");
    }
    ASSERT_TRUE(WaitUntilPlayable());
    Wait(0.5);
    EXPECT_EQ(CoinsShown(), total);
  }
}

// The rank's card opens over the win popup on its own dimmed landscape, which cut the popup away
// in one frame: now a still of the popup fades away off the card as it comes in.
TEST_F(RankCardTest, TheWinPopUpFadesIntoTheCard) {
  ASSERT_NO_FATAL_FAILURE(WinARankUp());
  // From the picture before the tap, which answers in the frame that it takes.
  bool tapped = false;
  const auto next = [&] {
    if (std::exchange(tapped, true)) return Frames();
    Tap("Continue");
  };
  const float largestStep =
      LargestStepUntil([] { return IsOpen(PopUp::LEVEL_UP_ADV_POPUP); }, 45, next);
  // A cut changed it by 0.047; the card's own spring changes it by up to 0.016 in a frame.
  EXPECT_LT(largestStep, 0.025f) << "the most that one frame changed the picture";
}

// The prize wheel comes in onto the rank's dimmer as the card goes: cut away, the card left the
// whole wheel in its place from one frame to the next. Now a still of the card fades away off the
// wheel as it comes in.
TEST_F(RankCardTest, TheCardFadesIntoThePrizeWheel) {
  ASSERT_NO_FATAL_FAILURE(WinARankUp(/*wheelUnlocked=*/true));
  Tap("Continue");
  ASSERT_TRUE(WaitUntil([] { return IsOpen(PopUp::LEVEL_UP_ADV_POPUP) && CanTap("Continue"); }));
  const float largestStep =
      LargestStepUntil([] { return IsOpen(PopUp::ROULETTE_ADV_POPUP); }, 45, [this] { Frames(); });
  // The cut changed it by 0.11.
  EXPECT_LT(largestStep, 0.025f) << "the most that one frame changed the picture";
}

Bitmap Part(const Bitmap& picture, const Rect& area) {
  return picture.Cropped(static_cast<int>(area.x), static_cast<int>(area.y),
                         static_cast<int>(area.width), static_cast<int>(area.height));
}

bool Within(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->Parent();
  return node != nullptr;
}

// Where the last of an effect falls in the drawing order, and where each word of a card does.
struct DrawingOrder {
  int lastOfEffect = -1;
  std::vector<int> words;
};

DrawingOrder OrderOf(const Node* effect, const Node* card) {
  DrawingOrder order;
  const auto items = Stage::Items();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const Node* node = &items[i].graphic->node();
    if (Within(node, effect)) order.lastOfEffect = i;
    if (Within(node, card) && dynamic_cast<const Text*>(items[i].graphic)) order.words.push_back(i);
  }
  return order;
}

// The confetti bursts from behind the rank's card: drawn in front of it, it crossed out the
// letters of the ribbon's title and of the drawer's words as it fell.
TEST_F(RankCardTest, TheConfettiFallsBehindTheCardsWords) {
  ASSERT_NO_FATAL_FAILURE(WinARankUp());
  Tap("Continue");
  ASSERT_TRUE(WaitUntil([] { return IsOpen(PopUp::LEVEL_UP_ADV_POPUP); }));
  const Node* popUp = PopUpNode<PopUpNewLevel>();
  const Node* confetti = popUp->Find("ConfettiArea/Confetti");
  const Node* card = popUp->Find("Card");
  ASSERT_TRUE(confetti && card);
  ASSERT_TRUE(WaitUntil([&] { return confetti->ActiveInHierarchy(); }));
  const DrawingOrder order = OrderOf(confetti, card);
  ASSERT_GE(order.lastOfEffect, 0);
  ASSERT_FALSE(order.words.empty());
  EXPECT_THAT(order.words, Each(testing::Gt(order.lastOfEffect))) << "drawn after the confetti";
}

// The sparks of an unlock burst from behind the card's words: in front, they crossed out the
// unlock's name.
TEST_F(RankCardTest, TheUnlocksSparksFlyBehindTheCardsWords) {
  StartAtLevel(6, [](Profile& profile) { profile.Cheat_SetRankAndExp(29, 2); });
  FindAllWords();
  ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));
  Tap("Continue");
  ASSERT_TRUE(WaitUntil([] { return IsOpen(PopUp::LEVEL_UP_ADV_POPUP); }));
  const auto unlocks = FindComponents<PopUpNewLevel_Reward_Unlock>();
  ASSERT_FALSE(unlocks.empty());
  const Node* drawer = &unlocks.front()->node();
  const auto sparks = [drawer] {
    const Ref<ParticleSystem> found = drawer->GetInChildren<ParticleSystem>();
    return found && found->node().ActiveInHierarchy() ? &found->node() : nullptr;
  };
  ASSERT_TRUE(WaitUntil([&] { return sparks() != nullptr; }, 5));
  const DrawingOrder order = OrderOf(sparks(), drawer);
  ASSERT_GE(order.lastOfEffect, 0);
  ASSERT_GE(order.words.size(), 2) << "the heading and the unlock's name";
  EXPECT_THAT(order.words, Each(testing::Gt(order.lastOfEffect))) << "drawn after the sparks";
}

// A new rank's landscape comes in once the rank's card stands alone, and quickly: it came in while
// the win popup's still went over the card, and over most of a second, so that the old landscape
// and the new one were seen together, one through the other, for several pictures.
TEST_F(RankCardTest, TheNewLandscapeComesInQuicklyOnceTheCardStandsAlone) {
  ASSERT_NO_FATAL_FAILURE(WinARankUp());
  const Sprite* old = *BackgroundCanvas::CurrentBackground;
  Tap("Continue");
  int framesTogether = 0, framesUnderTheStill = 0;
  for (int frame = 0; frame < 60 * 3; ++frame) {
    Frames(1);
    const bool together =
        *BackgroundCanvas::InTransition && Fading(*BackgroundCanvas::TransitionAlpha);
    framesTogether += together;
    framesUnderTheStill += together && PopUpForegroundCanvas::ShowsAStill();
  }
  EXPECT_EQ(framesUnderTheStill, 0);
  EXPECT_LE(framesTogether, 12) << "at most a fifth of a second";
  EXPECT_NE(*BackgroundCanvas::CurrentBackground, old) << "the new rank's landscape came";
}

// The middle of the header's Home button, without what shows round it: it stands in the same
// place in every level's header.
std::optional<Rect> MiddleOfHome() {
  const std::optional<UiItem> button = Driver::FindButton("Home");
  if (!button) return std::nullopt;
  const Rect& around = button->rect;
  return Rect{around.x + around.width / 4, around.y + around.height / 4, around.width / 2,
              around.height / 2};
}

Bitmap SeenAt(const Rect& part) {
  return Part(Service<Renderer>().Capture(Stage::Picture()), part);
}

class HeaderTest : public FlowTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Passages, HeaderTest, testing::Values(false, true),
                         [](const auto& newRank) { return newRank.param ? "NewRank" : "Plain"; });

// From level to level, and through a rank's card, the header stands while the popups leave and
// the next board comes in under them: only its title and counts change. It faded out with the
// last board, and the next one faded in under the leaving popup, so that for a moment there was
// none.
TEST_P(HeaderTest, TheHeaderStandsFromOneLevelToTheNext) {
  const bool newRank = GetParam();
  StartAtLevel(newRank ? 2 : 5);
  if (newRank) Player().SetCurrentExp(20);
  const int level = Session().Parameters().ID;
  const std::optional<Rect> home = MiddleOfHome();
  ASSERT_TRUE(home.has_value());
  const auto homeNow = [&home] { return SeenAt(*home); };
  FindAllWords();
  ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));
  const Bitmap standing = homeNow();
  Tap("Continue");
  const auto over = [level] {
    return Driver::Playable() && Session().Parameters().ID != level &&
           !IsOpen(PopUp::WIN_ADV_POPUP) && !IsOpen(PopUp::LEVEL_UP_ADV_POPUP);
  };
  float mostAway = 0;
  bool rankCardCame = false;
  for (int frame = 0; !over(); ++frame) {
    ASSERT_LT(frame, 60 * 20) << "the next level never came";
    rankCardCame |= IsOpen(PopUp::LEVEL_UP_ADV_POPUP);
    if (IsOpen(PopUp::LEVEL_UP_ADV_POPUP) && CanTap("Continue")) Tap("Continue");
    Frames();
    mostAway = std::max(mostAway, MeanDifference(standing, homeNow()));
  }
  EXPECT_EQ(rankCardCame, newRank);
  // Gone for a moment, it was 0.26 from itself; standing, it does not change.
  EXPECT_LT(mostAway, 0.05f) << "the most that the Home button looked unlike itself";
}

// The chests that pay into the header's counters as a level starts, the starter kit's and the
// daily gift's, leave the header in sight over their own landscape, as the prize wheel's chest
// does: under that landscape, the header went with the board as the chest came and came back with
// the next board, and the coins flew to a counter that was not there.
class ChestHeaderTest : public FlowTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Passages, ChestHeaderTest, testing::Values(false, true),
                         [](const auto& gift) { return gift.param ? "DailyGift" : "StarterKit"; });

TEST_P(ChestHeaderTest, TheHeaderStandsOverTheChest) {
  const bool gift = GetParam();
  if (gift) {
    StartAtLevel(2, [](Profile& profile) {
      profile.SetNextGiftIndex(0);
      profile.SetLastGivenGiftTime(TimedActivity::nowState() - TimeSpan::FromDays(4));
    });
  } else {
    StartAtLevel(RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL - 1,
                 [](Profile& profile) { profile.Progression().Starter_Kit_Gotten = false; });
  }
  const std::optional<Rect> home = MiddleOfHome();
  ASSERT_TRUE(home.has_value());
  const auto homeNow = [&home] { return SeenAt(*home); };
  const Bitmap standing = homeNow();
  FindAllWords();
  ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));
  Tap("Continue");
  const auto chest = [] {
    const Ref<ChestPopUp> open = FindComponent<ChestPopUp>(Search::kAll);
    return open && open->node().ActiveInHierarchy() ? Opacity(&open->node()) : 0.f;
  };
  int framesWithTheChest = 0;
  float mostAway = 0;
  for (int frame = 0; !(framesWithTheChest > 0 && chest() <= 0); ++frame) {
    ASSERT_LT(frame, 60 * 20) << "the chest never came and went";
    for (const char* way : {"Claim", "Open", "Collect"}) {
      if (CanTap(way)) Tap(way);
    }
    Frames();
    if (chest() < 0.999f || PopUpForegroundCanvas::ShowsAStill()) continue;
    ++framesWithTheChest;
    mostAway = std::max(mostAway, MeanDifference(standing, homeNow()));
  }
  // Hidden under the chest's landscape, it was 0.3 from itself; standing, it does not change.
  EXPECT_LT(mostAway, 0.05f) << "the most that the Home button looked unlike itself";
}

using LoadingNoticeTest = FlowTest;

// The menu is there a moment after Home: a notice over the overlay would only flash, and stay
// while the menu fades in. A change that keeps the player waiting still says why.
TEST_F(LoadingNoticeTest, ShowsOnlyWhenTheChangeOfSceneKeepsThePlayerWaiting) {
  StartAtLevel(5);
  int framesHeld = 0;
  LoadingScreenManager::WaitForOthers_AddStarter([&framesHeld] { framesHeld = 1; });
  for (const int holdFrames : {0, 3 * 60}) {
    SCOPED_TRACE(holdFrames);
    if (GameFlow::CurrentScene() != GameFlow::kMenuScene) {
      Tap("Home");
    } else {
      Tap("Play");
    }
    const std::string from = GameFlow::CurrentScene();
    framesHeld = 0;
    bool noticeShown = false;
    for (int frame = 0; GameFlow::CurrentScene() == from || LoadingScreenManager::isActive();
         ++frame) {
      ASSERT_LT(frame, 60 * 20);
      Frames();
      if (framesHeld > 0 && framesHeld++ == holdFrames + 1)
        LoadingScreenManager::WaitForOthers_Finisher();
      for (const std::string& text : Texts()) noticeShown |= text.starts_with("Loading");
    }
    EXPECT_EQ(noticeShown, holdFrames > 0);
  }
}

// A level that starts with the daily gift's popup.
class DailyGiftAtStartTest : public FlowTest {
 protected:
  void LaunchWithTheDailyGiftDue() {
    StartFrom(5, [](Profile& profile) {
      profile.SetNextGiftIndex(0);
      profile.SetLastGivenGiftTime(TimedActivity::nowState() - TimeSpan::FromDays(4));
    });
  }
  void StartWithTheDailyGiftDue() {
    LaunchWithTheDailyGiftDue();
    ASSERT_TRUE(WaitForPopUp(PopUp::DAILYGIFT_ADV_POPUP));
  }
  // The first gift comes as the third level starts, while the second's win popup is still up.
  void GoOnFromTheSecondLevelWithTheGiftDue() {
    StartAtLevel(2, [](Profile& profile) {
      profile.SetNextGiftIndex(0);
      profile.SetLastGivenGiftTime(TimedActivity::nowState() - TimeSpan::FromDays(4));
    });
    FindAllWords();
    ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));
    Tap("Continue");
  }
  void OpenTheDailyGiftFromTheMenu() {
    StartWithTheDailyGiftDue();
    ASSERT_TRUE(WaitUntil([] { return CanTap("Close"); }));
    Tap("Close");
    ASSERT_TRUE(WaitUntil([] { return !IsOpen(PopUp::DAILYGIFT_ADV_POPUP) && CanTap("Home"); }));
    Tap("Home");
    ASSERT_TRUE(WaitUntil([] { return CanTap("DailyGift"); }));
    Wait(2);
    Tap("DailyGift");
  }
};

using PopUpDimmerTest = DailyGiftAtStartTest;

// Frames in which the daily gift's card is seen mixed with what lies behind it, until it is whole:
// faded in, or under the cover as that lifted off a still of the screen.
int FramesWithTheGiftsCardSeenThrough(const std::function<void()>& nextFrame) {
  const Node* cover = PopUpForegroundCanvas::i()->node().Find("Cover");
  int seenThrough = 0;
  for (int frame = 0;; ++frame) {
    if (frame > 60 * 15) {
      ADD_FAILURE() << "the card never came whole";
      return -1;
    }
    const Node* gift = PopUpNode<DailyGiftPanelUI>();
    const float seen = (1 - Opacity(cover)) * Opacity(gift ? gift->Find("Content/Card") : nullptr);
    if (seen >= 0.999f) return seenThrough;
    seenThrough += Fading(seen);
    nextFrame();
  }
}

// Over the menu its logo and Play read through the card for half a second; at the third level, the
// grid and the wheel's letters. The card comes in whole, on its dimmer.
TEST_F(PopUpDimmerTest, NothingOfTheMenuReadsThroughTheDailyGiftsCard) {
  ASSERT_NO_FATAL_FAILURE(OpenTheDailyGiftFromTheMenu());
  EXPECT_EQ(FramesWithTheGiftsCardSeenThrough([this] { Frames(1); }), 0);
}

TEST_F(PopUpDimmerTest, NothingOfTheBoardReadsThroughTheDailyGiftsCard) {
  ASSERT_NO_FATAL_FAILURE(GoOnFromTheSecondLevelWithTheGiftDue());
  EXPECT_EQ(FramesWithTheGiftsCardSeenThrough([this] { Frames(1); }), 0);
}

// The daily gift's card comes in nearly at its size, as the other cards do: grown from nothing, its
// first pictures showed it small, a patch in the middle of the screen. At launch and between
// levels.
TEST_F(PopUpDimmerTest, TheDailyGiftsCardIsNeverSeenSmall) {
  for (const bool atLaunch : {true, false}) {
    SCOPED_TRACE(atLaunch ? "at launch" : "between levels");
    if (atLaunch) {
      ASSERT_NO_FATAL_FAILURE(LaunchWithTheDailyGiftDue());
    } else {
      ASSERT_NO_FATAL_FAILURE(GoOnFromTheSecondLevelWithTheGiftDue());
    }
    const auto card = [] {
      const Node* gift = PopUpNode<DailyGiftPanelUI>();
      return gift ? gift->Find("Content/Card") : nullptr;
    };
    const auto cardSeen = [&card] {  // the popups' canvas, with its cover, comes with the level
      const PopUpForegroundCanvas* foreground = PopUpForegroundCanvas::i();
      return (1 - Opacity(foreground ? foreground->node().Find("Cover") : nullptr)) *
             Opacity(card());
    };
    std::vector<float> widthsSeen;
    for (int frame = 0; cardSeen() < 0.999f; ++frame) {
      ASSERT_LT(frame, 60 * 20) << "the card never came whole";
      Frames(1);
      if (cardSeen() > 0.1f) {
        widthsSeen.push_back(Stage::ScreenRect(*card()).width);
      }
    }
    Frames(60);
    const float whole = Stage::ScreenRect(*card()).width;
    EXPECT_THAT(widthsSeen, Each(testing::Ge(whole * 0.75f))) << "the card is " << whole << " wide";
    Quit();
  }
}

// The daily gift comes out from under a cover, which lies in front of every popup. Lifting off a
// bright landscape, it showed the card over the landscape long before the dimmer around it had
// darkened: the card is never seen more than its dimmer.
TEST_F(PopUpDimmerTest, TheDailyGiftsCardShowsOnlyOnItsWholeDimmer) {
  ASSERT_NO_FATAL_FAILURE(StartWithTheDailyGiftDue());
  const Node& popUp = *PopUpNode<DailyGiftPanelUI>();
  const Node& foreground = PopUpForegroundCanvas::i()->node();
  float mostBeforeItsDimmer = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Frames();
    const float cover = Opacity(foreground.Find("Cover"));
    const float card = (1 - cover) * Opacity(popUp.Find("Content/Card"));
    const float dimmed = cover * Opacity(foreground.Find("Cover/Dimmer")) +
                         (1 - cover) * Opacity(popUp.Find("Dimmer"));
    mostBeforeItsDimmer = std::max(mostBeforeItsDimmer, card - dimmed);
  }
  EXPECT_LT(mostBeforeItsDimmer, 0.01f);
}

// The gift comes over the board, dimmed as under the first level's welcome, not over the bare
// landscape: the board waited behind it for its turn to fade in.
TEST_F(PopUpDimmerTest, TheDailyGiftStandsOverTheBoard) {
  ASSERT_NO_FATAL_FAILURE(StartWithTheDailyGiftDue());
  const Node* card = PopUpNode<DailyGiftPanelUI>()->Find("Content/Card");
  const Node* cover = PopUpForegroundCanvas::i()->node().Find("Cover");
  ASSERT_TRUE(WaitUntil([&] { return (1 - Opacity(cover)) * Opacity(card) > 0.999f; }));
  EXPECT_GT(Exposure(Board()), 0.999f);
}

// The most that one frame changed the picture of the screen until the daily gift's card comes in,
// after its cover has lifted onto its dimmer. The card then comes whole and nearly at its size, as
// the other cards do, which changes the picture at once (TheDailyGiftsCardIsNeverSeenSmall).
float LargestStepBeforeTheGiftsCard(const std::function<void()>& nextFrame) {
  Bitmap before = Service<Renderer>().Capture(Stage::Picture());
  float largest = 0;
  for (int frame = 0;; ++frame) {
    if (frame >= 60 * 10) {
      ADD_FAILURE() << "the card never came";
      return 1;
    }
    nextFrame();
    const Node* gift = PopUpNode<DailyGiftPanelUI>();
    if (Opacity(gift ? gift->Find("Content/Card") : nullptr) > 0) return largest;
    Bitmap now = Service<Renderer>().Capture(Stage::Picture());
    largest = std::max(largest, MeanDifference(before, now));
    before = std::move(now);
  }
}

// The first daily gift's cover was the dimmed landscape, which cut the second level's win popup
// away in one frame: now the cover is the screen itself, and the win popup fades into the gift.
TEST_F(PopUpDimmerTest, TheWinPopUpFadesIntoTheDailyGift) {
  ASSERT_NO_FATAL_FAILURE(GoOnFromTheSecondLevelWithTheGiftDue());
  const float largestStep = LargestStepBeforeTheGiftsCard([this] { Frames(); });
  // A cut changed it by 0.047.
  EXPECT_LT(largestStep, 0.035f) << "the most that one frame changed the picture";
}

// Over the menu, where no popup stands, the still lifts onto the dimmer in 0.3 s, with no cut (a
// cut changed it by 0.047).
TEST_F(PopUpDimmerTest, TheDailyGiftComesSmoothlyOverTheMenu) {
  ASSERT_NO_FATAL_FAILURE(OpenTheDailyGiftFromTheMenu());
  const float largestStep = LargestStepBeforeTheGiftsCard([this] { Frames(); });
  EXPECT_LT(largestStep, 0.035f) << "the most that one frame changed the picture";
}

// The first daily gift opens over a still of the screen as it was, which held the second level's
// win popup: lifting while the gift's card came in, it showed both popups at once, each half seen,
// for most of a second. The win popup now leaves onto the dimmed board before the card comes in.
TEST_F(PopUpDimmerTest, TheWinPopUpLeavesBeforeTheDailyGiftComes) {
  ASSERT_NO_FATAL_FAILURE(GoOnFromTheSecondLevelWithTheGiftDue());
  const Node* still = PopUpForegroundCanvas::i()->node().Find("Cover/Still");
  ASSERT_NE(still, nullptr);
  // How much of the win popup is seen: itself, or in the still while it holds it.
  bool stillHoldsIt = false;
  const auto winSeen = [&] {
    return std::max(Opacity(still) * stillHoldsIt,
                    (1 - Opacity(still)) * Opacity(PopUpNode<PopUpWin>()));
  };
  const auto giftSeen = [&] {
    const Node* gift = PopUpNode<DailyGiftPanelUI>();
    return (1 - Opacity(still)) * Opacity(gift ? gift->Find("Content/Card") : nullptr);
  };
  int framesWithBoth = 0;
  for (int frame = 0; giftSeen() < 0.999f; ++frame) {
    ASSERT_LT(frame, 60 * 15) << "the gift never came whole";
    const bool stillWasUp = Opacity(still) > 0;
    const float winBefore = winSeen();
    Frames();
    if (!stillWasUp && Opacity(still) > 0) stillHoldsIt = winBefore > 0.5f;
    framesWithBoth += winSeen() > 0.1f && giftSeen() > 0.1f;
  }
  // It was 49 frames, 0.8 s.
  EXPECT_EQ(framesWithBoth, 0) << "frames with both popups more than a tenth seen";
}

using ChestLeavingTest = DailyGiftAtStartTest;

// The daily gift's chest closes before the level has come in: gone at once, it left the bare
// landscape while the board faded in. It holds its backdrop until the board is up behind it.
TEST_F(ChestLeavingTest, TheDailyGiftsChestLeavesOntoTheBoard) {
  ASSERT_NO_FATAL_FAILURE(StartWithTheDailyGiftDue());
  ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
  Tap("Claim");
  ASSERT_TRUE(WaitForPopUp(PopUp::CHEST_ADV_POPUP));
  int framesBare = 0;
  for (int frame = 0; !Driver::Playable(); ++frame) {
    ASSERT_LT(frame, 60 * 10) << "the level never came";
    Frames();
    framesBare += BoardOrPopUpSeen(Board()) < 0.5f;
  }
  EXPECT_EQ(framesBare, 0);
  EXPECT_GT(Exposure(Board()), 0.999f);
}

// The prize wheel's chest waits for the next level to stand behind it. It shut again meanwhile, and
// stood shut for a fifth of a second, as if it closed over nothing: it stays open as the player
// left it, and gives way to the next board from there.
TEST_F(ChestLeavingTest, ThePrizeWheelsChestDoesNotShutAgainBeforeTheNextLevel) {
  StartAtLevel(2);
  Player().Progression().Unlock_Roulette = true;
  Player().SetCurrentExp(20);
  FindAllWords();
  for (const char* way : {"Continue", "Continue", "Spin", "Claim", "Collect"}) Tap(way);
  const ChestPopUp& chest = *FindComponent<ChestPopUp>(Search::kAll);
  const auto shutSeen = [&chest] {
    float most = 0;
    for (const ShineAnimation* shut : {&chest.ChestShineAnim, &chest.FinalChestShineAnim}) {
      most = std::max(most, GameProbe::Opacity(shut->ShineImage->node()));
    }
    return most;
  };
  float mostShut = 0;
  for (int frame = 0; chest.node().ActiveInHierarchy(); ++frame) {
    ASSERT_LT(frame, 60 * 10) << "the chest never left";
    Frames();
    mostShut = std::max(mostShut, shutSeen());
  }
  EXPECT_LT(mostShut, 0.1f) << "the shut chest, seen so far after Collect";
  EXPECT_EQ(Session().Parameters().ID, 3);
}

// The gift's chest took the card's place over the board alone, lightly dimmed among the grid's
// tiles and the wheel's letters, and the board came up brighter for a moment between the two. It
// comes onto the card's dimmer, with its landscape, which hides the board as the card did.
TEST_F(ChestLeavingTest, TheDailyGiftsChestHidesTheBoardFromTheCardOn) {
  ASSERT_NO_FATAL_FAILURE(GoOnFromTheSecondLevelWithTheGiftDue());
  ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
  Tap("Claim");
  const auto dimmer = [](const Node* popUp) {
    return Opacity(popUp ? popUp->Find("Dimmer") : nullptr);
  };
  float mostSeenUndimmed = 0;
  for (int frame = 0;; ++frame) {
    ASSERT_LT(frame, 60 * 5) << "the chest never came whole";
    Frames(1);
    const Node* chest = PopUpNode<ChestPopUp>();
    mostSeenUndimmed = std::max(mostSeenUndimmed, Exposure(Board()) * (1 - dimmer(chest)) *
                                                      (1 - dimmer(PopUpNode<DailyGiftPanelUI>())));
    if (Opacity(chest ? chest->Find("Content") : nullptr) > 0.999f) break;
  }
  EXPECT_LT(mostSeenUndimmed, 0.05f) << "the board seen undimmed between the card and the chest";
  EXPECT_LT(Exposure(Board()), 0.001f) << "the board seen behind the chest";
}

// The coins that a chest hands over fly from where it showed them to their counter in the header.
// On a wide screen they went across first and then up, over the wheel and its letters, which stand
// between the middle of the screen and the counter in the corner above them.
TEST_F(ChestLeavingTest, TheDailyGiftsCoinsFlyClearOfTheWheel) {
  StartAtLevel(2, [](Profile& profile) {
    profile.SetNextGiftIndex(0);
    profile.SetLastGivenGiftTime(TimedActivity::nowState() - TimeSpan::FromDays(4));
  });
  driver->Resize({1280, 720});
  Frames(kFramesToSettle);
  FindAllWords();
  ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));
  Tap("Continue");
  ASSERT_TRUE(WaitUntil([] { return CanTap("Claim"); }));
  Tap("Claim");
  const auto flying = [] {
    std::vector<Vec2> coins;
    for (const Ref<MoneyParticle>& coin : FindComponents<MoneyParticle>()) {
      if (coin->node().ActiveInHierarchy() && coin->myImage->GetColor().a > 0.5f) {
        coins.push_back(Stage::ScreenPosition(coin->node()));
      }
    }
    return coins;
  };
  int framesWithCoins = 0, framesOverTheWheel = 0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    Frames(1);
    const Ref<LetterControlManager> wheel = FindComponent<LetterControlManager>();
    ASSERT_TRUE(wheel);
    const Rect disc = Stage::ScreenRect(wheel->node());
    const float radius = std::min(disc.width, disc.height) / 2;
    const std::vector<Vec2> coins = flying();
    framesWithCoins += !coins.empty();
    framesOverTheWheel += std::ranges::any_of(
        coins, [&](Vec2 coin) { return Distance(coin, disc.Centre()) < radius; });
  }
  EXPECT_GT(framesWithCoins, 20) << "the coins never flew";
  EXPECT_EQ(framesOverTheWheel, 0);
}

// The win popup gives way to a card that comes first in the next level.
class NextCardTest : public DailyGiftAtStartTest {
 protected:
  // How much of the next board is seen with no dimmer or popup over it, at the most, until the
  // popup is whole.
  float MostOfTheBoardSeenBrightUntilWhole(const char* popUp, const char* content) {
    const auto open = [popUp]() -> const Node* {
      for (const auto& [name, node] : PopUp_Template::OpenPopUpsAndNodes()) {
        if (name == popUp) return node;
      }
      return nullptr;
    };
    const Node* still = PopUpForegroundCanvas::i()->node().Find("Cover/Still");
    float most = 0;
    for (int frame = 0; !open() || Opacity(open()->Find(content)) < 0.999f; ++frame) {
      if (frame > 60 * 15) {
        ADD_FAILURE() << popUp << " never came whole";
        return 1;
      }
      Frames(1);
      const GameController* level = GameController::i();
      if (!level || !level->fCanvas) continue;
      const float bright = Opacity(&level->fCanvas->node()) * (1 - Opacity(still)) *
                           (1 - Opacity(PopUpNode<PopUpWin>())) *
                           (1 - Opacity(open() ? open()->Find("Dimmer") : nullptr));
      most = std::max(most, bright);
    }
    return most;
  }
};

// From the win popup to the kit, or to the daily gift, the next board is never seen undimmed: the
// popup faded out onto it, bright, and the card's dimmer then darkened it again.
TEST_F(NextCardTest, TheNextBoardStaysDimmedFromTheWinPopupToTheStarterKit) {
  const int kitLevel = RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL;
  StartAtLevel(kitLevel - 1,
               [](Profile& profile) { profile.Progression().Starter_Kit_Gotten = false; });
  FindAllWords();
  ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));
  Tap("Continue");
  EXPECT_LT(MostOfTheBoardSeenBrightUntilWhole(PopUp::CHEST_ADV_POPUP, "Content"), 0.05f);
  // It stands over its landscape, as the other chests do: over the dimmed board alone, the wheel's
  // letters showed between the chest and its button.
  EXPECT_LT(Exposure(Board()), 0.001f) << "the board seen behind the kit";
}

// Both stand over the landscape: the board seen between them, its wheel still empty, was hidden
// again as the kit's own landscape came in with the kit.
TEST_F(NextCardTest, TheBoardIsNotSeenBetweenTheWinPopupAndTheStarterKit) {
  StartAtLevel(RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL - 1,
               [](Profile& profile) { profile.Progression().Starter_Kit_Gotten = false; });
  FindAllWords();
  ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));
  Tap("Continue");
  const Node* still = PopUpForegroundCanvas::i()->node().Find("Cover/Still");
  float mostSeen = 0;
  for (int frame = 0;; ++frame) {
    ASSERT_LT(frame, 60 * 5) << "the kit never came whole";
    Frames(1);
    mostSeen = std::max(mostSeen, Exposure(Board()) * (1 - Opacity(still)));
    const Node* kit = PopUpNode<ChestPopUp>();
    if (Opacity(kit ? kit->Find("Content") : nullptr) > 0.999f) break;
  }
  EXPECT_LT(mostSeen, 0.05f) << "the board seen between the win popup and the kit";
}

TEST_F(NextCardTest, TheNextBoardStaysDimmedFromTheWinPopupToTheDailyGift) {
  ASSERT_NO_FATAL_FAILURE(GoOnFromTheSecondLevelWithTheGiftDue());
  EXPECT_LT(MostOfTheBoardSeenBrightUntilWhole(PopUp::DAILYGIFT_ADV_POPUP, "Content/Card"), 0.05f);
}

// The card that comes next while the win card's stars still fly to the rank bar.
struct StarsThenCard {
  const char* name;
  const char* popUp;
  const char* content;  // under the popup, what the card shows over its dimmer
};

class StarsUnderTheNextCardTest : public DailyGiftAtStartTest,
                                  public testing::WithParamInterface<StarsThenCard> {};

INSTANTIATE_TEST_SUITE_P(
    Passages, StarsUnderTheNextCardTest,
    testing::Values(StarsThenCard{"StarterKit", PopUp::CHEST_ADV_POPUP, "Content"},
                    StarsThenCard{"DailyGift", PopUp::DAILYGIFT_ADV_POPUP, "Content/Card"}),
    [](const auto& card) { return std::string(card.param.name); });

// The stars fly on after a tap on Continue, and the card that comes meanwhile stands over them:
// drawn over every card, they crossed the starter kit's title and the daily gift's card.
TEST_P(StarsUnderTheNextCardTest, TheNextCardIsNotCrossedByTheWinCardsStars) {
  const StarsThenCard& next = GetParam();
  const bool kit = next.popUp == std::string_view(PopUp::CHEST_ADV_POPUP);
  StartAtLevel(kit ? RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL - 1 : 2,
               [kit](Profile& profile) {
                 if (kit) {
                   profile.Progression().Starter_Kit_Gotten = false;
                   return;
                 }
                 profile.SetNextGiftIndex(0);
                 profile.SetLastGivenGiftTime(TimedActivity::nowState() - TimeSpan::FromDays(4));
               });
  driver->Resize({1280, 720});  // where the stars' way to the rank crosses the cards' titles
  Frames(kFramesToSettle);
  FindAllWords();
  ParticleManager* stars = ParticleManager::GetInstance("exp");
  ASSERT_TRUE(stars);
  ASSERT_TRUE(WaitUntil([stars] { return stars->isPlaying(); }));
  Tap("Continue");
  const auto under = [](const Graphic& graphic, const Node* root) {
    for (const Node* node = &graphic.node(); node; node = node->Parent()) {
      if (node == root) return true;
    }
    return false;
  };
  int framesWithBoth = 0, framesCrossed = 0;
  for (int frame = 0; stars->isPlaying(); ++frame) {
    ASSERT_LT(frame, 60 * 5) << "the stars never landed";
    Frames(1);
    const Node* card = nullptr;
    for (const auto& [name, open] : PopUp_Template::OpenPopUpsAndNodes()) {
      if (name == next.popUp) card = open->Find(next.content);
    }
    std::set<const Graphic*> starImages;
    for (const Ref<MoneyParticle>& star : FindComponents<MoneyParticle>()) {
      if (under(*star->myImage, &stars->node())) starImages.insert(star->myImage.Get());
    }
    std::vector<Rect> cardBelow;  // what of the card is drawn before the graphic at hand
    bool both = false, crossed = false;
    for (const Stage::Item& item : Stage::Items()) {
      const float seen = item.alpha * item.graphic->GetColor().a;
      if (seen < 0.5f || !item.graphic->node().ActiveInHierarchy()) continue;
      const Rect rect = Stage::ScreenRect(item.graphic->node());
      if (card && under(*item.graphic, card)) {
        cardBelow.push_back(rect);
      } else if (starImages.contains(item.graphic)) {
        both |= card && Opacity(card) > 0.5f;
        crossed |= std::ranges::any_of(
            cardBelow, [&](const Rect& part) { return !part.Intersection(rect).Empty(); });
      }
    }
    framesWithBoth += both;
    framesCrossed += crossed;
  }
  EXPECT_GT(framesWithBoth, 5) << "the card did not come while the stars flew";
  EXPECT_EQ(framesCrossed, 0) << "frames with a star drawn over the card";
}

// The mean brightness of the screen, from 0 to 1.
float Brightness(const Bitmap& picture) {
  uint64_t sum = 0;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    if (i % Bitmap::kChannels != 3) sum += picture.pixels[i];
  }
  const size_t colours = picture.pixels.size() / Bitmap::kChannels * (Bitmap::kChannels - 1);
  return static_cast<float>(sum) / (255.f * static_cast<float>(std::max<size_t>(colours, 1)));
}

struct CardThenTutorial {
  const char* name;
  int level;     // the level won, whose card leaves onto the next level's tutorial
  bool newRank;  // so that the rank card comes after the win popup
};

class TutorialAfterACardTest : public FlowTest,
                               public testing::WithParamInterface<CardThenTutorial> {};

INSTANTIATE_TEST_SUITE_P(Passages, TutorialAfterACardTest,
                         testing::Values(CardThenTutorial{"RankCardToBonusWords", 3, true},
                                         CardThenTutorial{"WinPopUpToTheWand", 4, false}),
                         [](const auto& card) { return std::string(card.param.name); });

// A tutorial that comes next dims the board as the card leaves: the card left onto the board, which
// stood bright for most of a second before the tutorial darkened it again.
TEST_P(TutorialAfterACardTest, TheBoardStaysDimmedFromTheCardToTheTutorial) {
  StartAtLevel(GetParam().level, [](Profile& profile) { profile.TutorialsCompleted().clear(); });
  if (GetParam().newRank) Player().SetCurrentExp(20);
  FindAllWords();
  for (int card = 0; card < (GetParam().newRank ? 2 : 1); ++card) {
    ASSERT_TRUE(WaitUntil([] { return CanTap("Continue"); }));
    Tap("Continue");
  }
  const auto whole = [] {
    for (const Ref<Tutorial>& tutorial : Tutorial::ActiveTutorials()) {
      if (tutorial && !tutorial->isAnimating()) return true;
    }
    return false;
  };
  float brightest = 0;
  float last = -1;
  float mostFall = 0;  // from one frame to the next
  float mostRise = 0;
  bool slowFrameTaken = false;
  for (int frame = 0; !whole(); ++frame) {
    ASSERT_LT(frame, 60 * 15) << "the tutorial never came";
    // A slow device's frame as the tutorial comes in: the board's dimmer, lifting on its own
    // clock, ran ahead of the tutorial's darkening there, and the board lit up for a picture.
    if (!slowFrameTaken && Tutorial::IsAnyTutorialActive()) {
      slowFrameTaken = true;
      Frame(0.1);
    } else {
      Frames(1);
    }
    const float now = Brightness(Service<Renderer>().Capture(Stage::Picture()));
    brightest = std::max(brightest, now);
    if (last >= 0) mostFall = std::max(mostFall, last - now);
    if (last >= 0) mostRise = std::max(mostRise, now - last);
    last = now;
  }
  Frames(30);
  const float underTheTutorial = Brightness(Service<Renderer>().Capture(Stage::Picture()));
  EXPECT_LT(brightest, underTheTutorial * 1.15f);
  // The tutorial's own darkening, standing at once over the board's, darkened it twice for a
  // moment: the screen fell by 0.1 in one frame.
  EXPECT_LT(mostFall, 0.05f) << "a dark flash as the tutorial came";
  EXPECT_LT(mostRise, 0.05f) << "a light flash as the tutorial came";
}

class KitThenTutorialTest : public FlowTest {};

// The starter kit's coins fly to their counter over the bright board, and the hint tutorial dims it
// as they land, not before: it waited its half second after them, with nothing on the bright board.
TEST_F(KitThenTutorialTest, TheTutorialDimsTheBoardAsTheKitsCoinsLand) {
  StartAtLevel(RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL - 1,
               [](Profile& profile) {
                 profile.Progression().Starter_Kit_Gotten = false;
                 std::erase(profile.TutorialsCompleted(), "HintTutorial");
               });
  FindAllWords();
  for (const char* way : {"Continue", "Open", "Collect"}) {
    ASSERT_TRUE(WaitUntil([way] { return CanTap(way); })) << way;
    Tap(way);
  }
  ASSERT_TRUE(WaitUntil(ParticleManager::CoinsInFlight));
  int framesAfterTheCoins = 0;
  for (int frame = 0; !Tutorial::IsAnyTutorialActive(); ++frame) {
    ASSERT_LT(frame, 60 * 10) << "the tutorial never came";
    framesAfterTheCoins += !ParticleManager::CoinsInFlight();
    Frames(1);
  }
  EXPECT_FALSE(ParticleManager::CoinsInFlight()) << "the board dims under the coins";
  EXPECT_LE(framesAfterTheCoins, 6) << "frames between the last coin and the tutorial";
}

// One card gives way to the next, by a tap on the first.
enum class Change {
  kWinToStarterKit,
  kWinToRankCard,
  kRankToPrizeWheel,
  kWheelToChest,
  kGiftToChest
};

struct HandOver {
  const char* name;
  Change change;
  const char* from;
  const char* to;
};

class HandOverTest : public DailyGiftAtStartTest, public testing::WithParamInterface<HandOver> {
 protected:
  // Brings the first card, and answers the name of the button that goes on from it.
  const char* BringTheFirstCard(Change change) {
    const auto winARankUp = [this](bool wheelUnlocked) {
      StartAtLevel(2);
      Player().Progression().Unlock_Roulette = wheelUnlocked;
      Player().SetCurrentExp(20);
      FindAllWords();
    };
    switch (change) {
      case Change::kWinToStarterKit:
        StartAtLevel(RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL - 1,
                     [](Profile& profile) { profile.Progression().Starter_Kit_Gotten = false; });
        FindAllWords();
        return "Continue";
      case Change::kWinToRankCard:
        winARankUp(false);
        return "Continue";
      case Change::kRankToPrizeWheel:
        winARankUp(true);
        Tap("Continue");
        return "Continue";
      case Change::kWheelToChest:
        winARankUp(true);
        Tap("Continue");
        Tap("Continue");
        Tap("Spin");
        return "Claim";
      case Change::kGiftToChest:
        LaunchWithTheDailyGiftDue();
        return "Claim";
    }
    return "";
  }

  static const Node* Open(const char* popUp) {
    for (const auto& [name, node] : PopUp_Template::OpenPopUpsAndNodes()) {
      if (name == popUp) return node;
    }
    return nullptr;
  }
  static float ContentSeen(const char* popUp) {
    const Node* card = Open(popUp);
    return card ? GameProbe::ContentOpacity(*card) : 0;
  }
};

INSTANTIATE_TEST_SUITE_P(
    Passages, HandOverTest,
    testing::Values(HandOver{"WinToStarterKit", Change::kWinToStarterKit, PopUp::WIN_ADV_POPUP,
                             PopUp::CHEST_ADV_POPUP},
                    HandOver{"WinToRankCard", Change::kWinToRankCard, PopUp::WIN_ADV_POPUP,
                             PopUp::LEVEL_UP_ADV_POPUP},
                    HandOver{"RankToPrizeWheel", Change::kRankToPrizeWheel,
                             PopUp::LEVEL_UP_ADV_POPUP, PopUp::ROULETTE_ADV_POPUP},
                    HandOver{"WheelToChest", Change::kWheelToChest, PopUp::ROULETTE_ADV_POPUP,
                             PopUp::CHEST_ADV_POPUP},
                    HandOver{"GiftToChest", Change::kGiftToChest, PopUp::DAILYGIFT_ADV_POPUP,
                             PopUp::CHEST_ADV_POPUP}),
    [](const auto& handOver) { return std::string(handOver.param.name); });

// One card gives way to the next in one dissolve: the still of the last card lifts off the next
// one, which stands whole under it on a dimmer that stands from the one to the other. Held back
// until the still had gone, the next card's content came in only after it, and between the two the
// bare dimmer stood with neither card half seen for a fifth of a second; a still fading away over
// the next card as that faded in too showed the two together for longer than the still's own fade
// ("Spin" over "Continue").
TEST_P(HandOverTest, OneCardGivesWayToTheNextInOneDissolve) {
  const HandOver& handOver = GetParam();
  const char* way = BringTheFirstCard(handOver.change);
  ASSERT_TRUE(WaitUntil([&] { return CanTap(way) && ContentSeen(handOver.from) > 0.999f; }));
  const Node* still = PopUpForegroundCanvas::i()->node().Find("Cover/Still");
  ASSERT_NE(still, nullptr);
  const auto stillSeen = [still] {
    return still->ActiveInHierarchy() ? GameProbe::Opacity(*still) : 0.f;
  };
  bool stillHoldsIt = false;  // the last card, as it was when the still was taken
  const auto lastSeen = [&] {
    return std::max(ContentSeen(handOver.from), stillHoldsIt ? stillSeen() : 0.f);
  };
  // The still lies in front of every popup.
  const auto nextSeen = [&] { return ContentSeen(handOver.to) * (1 - stillSeen()); };
  Tap(way);
  stillHoldsIt = stillSeen() > 0;  // taken as the tap was answered
  int framesWithBoth = 0, framesWithNeither = 0;
  std::optional<int> firstOpen, firstSeen, firstTapped;  // frames of the next card
  float mostBright = 0;
  float smallestChest = 1;  // as it is seen: it grew from nothing, a speck over the landscape
  for (int frame = 0; frame < 90; ++frame) {  // the hand-over, and the next card's entrance
    const bool stillWasUp = stillSeen() > 0;
    const float before = lastSeen();
    Frames();
    if (!stillWasUp && stillSeen() > 0) stillHoldsIt = before > 0.5f;
    const float last = lastSeen(), next = nextSeen();
    framesWithBoth += last > 0.1f && next > 0.1f;
    framesWithNeither += std::max(last, next) < 0.5f;
    if (const Node* chest = Open(PopUp::CHEST_ADV_POPUP); chest && next > 0.1f) {
      smallestChest = std::min(smallestChest, chest->Find("Content/Chest")->Scale().x);
    }
    if (!firstOpen && Open(handOver.to)) firstOpen = frame;
    if (!firstSeen && next > 0.1f) firstSeen = frame;
    if (!firstTapped && Open(handOver.to) && GameProbe::TakesTaps(*Open(handOver.to))) {
      firstTapped = frame;
    }
    float dimmed = 0;
    for (const auto& [name, node] : PopUp_Template::OpenPopUpsAndNodes()) {
      dimmed = std::max(dimmed, GameProbe::DimmerOpacity(*node));
    }
    mostBright = std::max(mostBright, Exposure(Board()) * (1 - stillSeen()) * (1 - dimmed));
  }
  EXPECT_GT(ContentSeen(handOver.to), 0.999f) << handOver.to << " never came whole";
  EXPECT_LE(framesWithBoth, PopUpForegroundCanvas::kCardGivesWaySeconds * 60)
      << "frames with both cards' content more than a tenth seen";
  EXPECT_EQ(framesWithNeither, 0) << "frames with neither card half seen";
  EXPECT_LT(mostBright, 0.05f) << "the board seen bright between the two";
  EXPECT_GT(smallestChest, 0.5f) << "the chest seen at this share of its size";
  // A tap meant for the last card must not land on the next as it comes in: it is seen from its
  // opening, through the still.
  ASSERT_TRUE(firstSeen.has_value() && firstOpen.has_value());
  EXPECT_LE(*firstSeen - *firstOpen, 2) << "frames from its opening to the first sight of it";
  if (firstTapped) {
    EXPECT_GE(*firstTapped - *firstOpen, FreshCardGuard::kSeconds * 60 - 1)
        << "frames from the opening of " << handOver.to << " to its first tap";
  }
}

// How a card leaves onto the board that has come up behind it.
enum class Card {
  kStarterKit,
  kPrizeWheelsChest,
  kRankCard,
  kWinCard,
  kWinCardBeforeTheDailyGift,
  kWinCardWithTheStreak,
  kSettingsInGerman
};

struct Leaving {
  const char* name;
  Card card;
  const char* popUp;
  const char* words;  // the node that holds its words, under the popup
  const char* dimmer = "Dimmer";
  bool overItsLandscape = false;  // it hides the board, rather than dims it
};

class CardLeavingTest : public FlowTest, public testing::WithParamInterface<Leaving> {
 protected:
  // The card, while it is open.
  static const Node* OpenCard() {
    for (const auto& [name, open] : PopUp_Template::OpenPopUpsAndNodes()) {
      if (name == GetParam().popUp) return open;
    }
    return nullptr;
  }
  void BringAndClose(Card card) {
    const auto tapEach = [this](std::initializer_list<const char*> ways) {
      for (const char* way : ways) Tap(way);
    };
    switch (card) {
      case Card::kStarterKit:
        StartAtLevel(RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL - 1,
                     [](Profile& profile) { profile.Progression().Starter_Kit_Gotten = false; });
        FindAllWords();
        return tapEach({"Continue", "Open", "Collect"});
      case Card::kPrizeWheelsChest:
        StartAtLevel(2);
        Player().Progression().Unlock_Roulette = true;
        Player().SetCurrentExp(20);
        FindAllWords();
        return tapEach({"Continue", "Continue", "Spin", "Claim", "Collect"});
      case Card::kRankCard:
        StartAtLevel(2);
        Player().SetCurrentExp(20);
        FindAllWords();
        tapEach({"Continue"});
        // As a player who reads it: its new landscape has come in, and its coins have left.
        ASSERT_TRUE(WaitForPopUp(PopUp::LEVEL_UP_ADV_POPUP));
        Wait(PopUpNewLevel::kCoinsAt + 0.3f);
        return tapEach({"Continue"});
      case Card::kWinCard:
        StartAtLevel(4);
        FindAllWords();
        return tapEach({"Continue"});
      case Card::kWinCardBeforeTheDailyGift:
        StartAtLevel(2, [](Profile& profile) {
          profile.SetNextGiftIndex(0);
          profile.SetLastGivenGiftTime(TimedActivity::nowState() - TimeSpan::FromDays(4));
        });
        FindAllWords();
        return tapEach({"Continue"});
      case Card::kWinCardWithTheStreak:
        StartAtLevel(14, [](Profile& profile) { profile.Progression().Unlock_Streak = true; });
        FindAllWords();
        ASSERT_TRUE(WaitForPopUp(PopUp::WIN_ADV_POPUP));
        ASSERT_TRUE(FindComponent<PopUpWin>()->streakMarkerPanel->node().ActiveInHierarchy());
        return tapEach({"Continue"});
      case Card::kSettingsInGerman:
        StartAtLevel(3);
        return tapEach({"Settings", "German", "Close"});
    }
  }
};

INSTANTIATE_TEST_SUITE_P(
    Passages, CardLeavingTest,
    testing::Values(
        Leaving{"StarterKit", Card::kStarterKit, PopUp::CHEST_ADV_POPUP, "Content"},
        Leaving{"PrizeWheelsChest", Card::kPrizeWheelsChest, PopUp::CHEST_ADV_POPUP, "Content"},
        Leaving{"RankCard", Card::kRankCard, PopUp::LEVEL_UP_ADV_POPUP, "Card", "Dimmer", true},
        Leaving{"WinCard", Card::kWinCard, PopUp::WIN_ADV_POPUP, "Content", "Curtain/Dimmer", true},
        Leaving{"WinCardBeforeTheDailyGift", Card::kWinCardBeforeTheDailyGift, PopUp::WIN_ADV_POPUP,
                "Content", "Curtain/Dimmer", true},
        Leaving{"WinCardWithTheStreak", Card::kWinCardWithTheStreak, PopUp::WIN_ADV_POPUP,
                "Content", "Curtain/Dimmer", true},
        Leaving{"SettingsInGerman", Card::kSettingsInGerman, PopUp::SETTINGS_ADV_POPUP, "Content"}),
    [](const auto& leaving) { return std::string(leaving.param.name); });

// A card's words are gone before its dimmer lifts off the next board: fading out as one with the
// dimmer, or left in a still over it, the ribbon and the words stood half seen over the board as it
// came up bright, and read through it.
//
// A card that stands over its own copy of the landscape hides the board: its words go while it
// still does, so that they are never seen over the board, not even dimmed. Going with that copy,
// or left in a still of the screen that lifted off the next card's dimmer, they stood half seen
// over the new board for a tenth of a second.
TEST_P(CardLeavingTest, ItsWordsAreGoneBeforeTheBoardComesUpBright) {
  const Leaving& leaving = GetParam();
  ASSERT_NO_FATAL_FAILURE(BringAndClose(leaving.card));
  const auto node = &OpenCard;
  const Node* still = PopUpForegroundCanvas::i()->node().Find("Cover/Still");
  ASSERT_TRUE(node() && node()->Find(leaving.words) && node()->Find(leaving.dimmer))
      << "the card was not there to leave";
  float mostReadThrough = 0;
  float mostOverTheBoard = 0;
  bool stillHoldsIt = Opacity(still) > 0;  // taken as the card was, with its words
  for (int frame = 0; node() || (stillHoldsIt && Opacity(still) > 0); ++frame) {
    ASSERT_LT(frame, 60 * 10) << "the card never left";
    const bool stillWasUp = Opacity(still) > 0;
    const float wordsBefore = node() ? Opacity(node()->Find(leaving.words)) : 0;
    Frames();
    if (!stillWasUp && Opacity(still) > 0) stillHoldsIt = wordsBefore > 0.5f;
    const float stillSeen = Opacity(still);
    const float ownWords = node() ? Opacity(node()->Find(leaving.words)) : 0;
    const float words = std::max(ownWords * (1 - stillSeen), stillHoldsIt ? stillSeen : 0);
    const float board = Exposure(Board()) * (1 - stillSeen);
    mostOverTheBoard = std::max(mostOverTheBoard, std::min(words, board));
    if (!node()) continue;
    const float bright = Exposure(Board()) * (1 - Opacity(node()->Find(leaving.dimmer)));
    mostReadThrough = std::max(mostReadThrough, std::min(std::max(ownWords, stillSeen), bright));
  }
  EXPECT_LT(mostReadThrough, 0.15f) << "the words and the bright board, both so far seen at once";
  // As its words go, the landscape lifts: for a frame or so a fifth of each may show at once (half
  // of each before); held back any longer, the landscape stood bare between the two.
  if (leaving.overItsLandscape) {
    EXPECT_LT(mostOverTheBoard, 0.25f) << "the words and the board, both so far seen at once";
  }
}

using HomeTest = FlowTest;

// Home and Play hand the screen from the one scene to the other in one frame: the overlay that
// covers the change draws nothing over either. Faded into each other, the two mixed the logo's
// tiles with the grid's letters; faded through the landscape, they left a moment of bare landscape
// between them.
TEST_F(HomeTest, TheMenuAndTheLevelGiveWayToEachOtherCleanly) {
  StartAtLevel(5);
  const Node* overlay = FindComponent<LoadingScreenManager>()->SceneThings;
  const auto overlaySeen = [overlay] {
    float seen = 0;
    for (const Ref<Graphic>& graphic : overlay->GetAllInChildren<Graphic>()) {
      if (!graphic->node().Get<HitArea>()) seen = std::max(seen, Opacity(&graphic->node()));
    }
    return seen;
  };
  for (const char* way : {"Home", "Play"}) {
    SCOPED_TRACE(way);
    Tap(way);
    const std::string from = GameFlow::CurrentScene();
    int framesMixed = 0;
    for (int frame = 0; GameFlow::CurrentScene() == from || LoadingScreenManager::isActive();
         ++frame) {
      ASSERT_LT(frame, 60 * 10);
      Frames();
      const Ref<FadeCanvas> scene = FadeCanvas::i();
      const float sceneSeen = scene ? Exposure(&scene->myCG->node()) : 0;
      framesMixed += sceneSeen < 0.999f || overlaySeen() > 0;
    }
    EXPECT_EQ(framesMixed, 0);
    EXPECT_NE(GameFlow::CurrentScene(), from);
  }
}

// The splash as the player sees it: its film, or the film's last picture, which stays until the
// level takes the screen, and which the loading screen then shows in turn.
float SplashSeen() {
  const Ref<OstrelSplashVideoPlay> video = FindComponent<OstrelSplashVideoPlay>(Search::kAll);
  float seen = video ? Opacity(&video->rawImage->node()) : 0;
  for (const Ref<ScreenStill>& still : FindComponents<ScreenStill>(Search::kAll)) {
    if (still->node().Parent()->Name() == "SplashHold") {
      seen = std::max(seen, Opacity(&still->node()));
    }
  }
  const Ref<LoadingScreenManager> loading = FindComponent<LoadingScreenManager>();
  return loading ? std::max(seen, Opacity(&loading->still->node())) : seen;
}

float BoardSeenPastTheSplash() {
  float covered = 0;
  const Ref<LoadingScreenManager> loading = FindComponent<LoadingScreenManager>();
  if (loading) covered = Opacity(&loading->still->node());
  return Exposure(Board()) * (1 - covered);
}

using StartTest = FlowTest;

// From the splash to the first level, new player or returning, every frame shows the splash's
// picture or the board, and never the two at once: lifting off the board, the picture showed the
// logo over it. Faded to the landscape, the splash left it bare for half a second while
// the level loaded; the first level had waited for the loading screen to lift, and only then began
// its own fade, over a second of bare landscape.
TEST_F(StartTest, TheLevelTakesTheScreenFromTheSplash) {
  for (const bool returning : {false, true}) {
    SCOPED_TRACE(returning ? "a returning player" : "a new player");
    if (returning) {
      StartFrom(8);
    } else {
      Start();
    }
    ASSERT_TRUE(WaitUntil([] { return SplashSeen() > 0.5f; }));
    int framesBare = 0;
    int framesMixed = 0;
    for (int frame = 0; BoardSeenPastTheSplash() < 0.999f; ++frame) {
      ASSERT_LT(frame, 60 * 20) << "the level never came";
      Frames();
      framesBare += std::max(SplashSeen(), BoardSeenPastTheSplash()) < 0.5f;
      framesMixed += Fading(SplashSeen()) && Fading(BoardSeenPastTheSplash());
    }
    EXPECT_EQ(framesBare, 0);
    EXPECT_EQ(framesMixed, 0);
    if (!returning) {
      EXPECT_TRUE(WaitForPopUp("Level1Choice"));
    }
    Quit();
  }
}

// The first question's card comes onto the darkened board whole. Faded in with its dimmer, the grid
// read through it, and a cell stood where its picture was still to come.
TEST_F(StartTest, NothingOfTheBoardReadsThroughTheFirstQuestion) {
  Start();
  int seenThrough = 0;
  for (int frame = 0;; ++frame) {
    ASSERT_LT(frame, 60 * 20) << "the card never came whole";
    float seen = 0;
    for (const Ref<PopUpObject>& popUp : FindComponents<PopUpObject>(Search::kAll)) {
      seen = std::max(seen, Opacity(popUp->node().Find("MainPanel/Content/Card")));
    }
    if (seen >= 0.999f) break;
    seenThrough += Fading(seen);
    Frames();
  }
  EXPECT_EQ(seenThrough, 0);
  EXPECT_TRUE(IsOpen("Level1Choice"));
}

using LaunchIntoTheGiftTest = DailyGiftAtStartTest;

// Launched into a level that opens with the daily gift, the splash's picture gives way to the board
// in one frame, and the gift's card comes in on the board. The gift's cover, a still of the screen
// taken as the card came, held the splash's picture, and faded it off over the card: the logo's
// tiles stood over the card for a third of a second. Nor does the board show bright between the
// two: it did for a frame, which a slow first frame of the card's kept on the screen for 0.15 s.
TEST_F(LaunchIntoTheGiftTest, TheCardComesInOnTheBoardOnceTheSplashHasGone) {
  LaunchWithTheDailyGiftDue();
  ASSERT_TRUE(WaitUntil([] { return SplashSeen() > 0.5f; }));
  // The popups' canvas, with its cover, comes with the first level.
  const auto coverPart = [](const char* part) -> const Node* {
    const PopUpForegroundCanvas* foreground = PopUpForegroundCanvas::i();
    return foreground ? foreground->node().Find(part) : nullptr;
  };
  bool coverHoldsTheSplash = false;
  const auto splashSeen = [&] {
    return std::max(SplashSeen(), coverHoldsTheSplash * Opacity(coverPart("Cover/Still")));
  };
  const auto cardSeen = [&] {
    const Node* gift = PopUpNode<DailyGiftPanelUI>();
    const Ref<LoadingScreenManager> loading = FindComponent<LoadingScreenManager>();
    const float overIt =
        std::max(Opacity(coverPart("Cover")), loading ? Opacity(&loading->still->node()) : 0);
    return (1 - overIt) * Opacity(gift ? gift->Find("Content/Card") : nullptr);
  };
  const auto boardSeenBright = [&] {
    const Node* gift = PopUpNode<DailyGiftPanelUI>();
    const float dimmed =
        std::max(Opacity(gift ? gift->Find("Dimmer") : nullptr), Opacity(coverPart("Cover")));
    return BoardSeenPastTheSplash() * (1 - dimmed);
  };
  int framesMixed = 0;
  int framesBright = 0;
  for (int frame = 0; cardSeen() < 0.999f; ++frame) {
    ASSERT_LT(frame, 60 * 20) << "the card never came whole";
    const bool coverWasUp = Opacity(coverPart("Cover/Still")) > 0;
    const float splashBefore = SplashSeen();
    Frames();
    if (!coverWasUp && Opacity(coverPart("Cover/Still")) > 0)
      coverHoldsTheSplash = splashBefore > 0.5f;
    framesMixed += Fading(splashSeen()) || (splashSeen() > 0.001f && cardSeen() > 0.001f);
    framesBright += boardSeenBright() > 0.5f;
  }
  EXPECT_EQ(framesMixed, 0) << "frames with the splash's picture partly seen, or over the card";
  EXPECT_EQ(framesBright, 0) << "frames with the board undimmed before the card";
}

using LaunchTest = FlowTest;

// A returning player's landscape comes in while the splash still covers the screen. Left to the
// first level, it faded in over the bare landscape after the splash, and then through the board.
TEST_F(LaunchTest, AReturningPlayersLandscapeStandsAsTheSplashLifts) {
  StartFrom(8, [](Profile& profile) { profile.Cheat_SetRankAndExp(0, 3); });
  ASSERT_TRUE(WaitUntil([] { return SplashSeen() > 0.5f; }));
  const Sprite* first = nullptr;  // the landscape seen as the splash lifts
  int framesChanging = 0;
  for (int frame = 0; BoardSeenPastTheSplash() < 0.999f; ++frame) {
    ASSERT_LT(frame, 60 * 20) << "the level never came";
    Frames();
    if (SplashSeen() > 0.999f) continue;
    if (!first) first = *BackgroundCanvas::CurrentBackground;
    framesChanging += *BackgroundCanvas::InTransition;
  }
  const Sprite* own = BackgroundCanvasManager::i()->GetCurrentBackgroundSprite();
  ASSERT_NE(own, Sprites::Find("backgrounds/forest_dawn")) << "the splash shows this one anyway";
  EXPECT_EQ(first, own);
  EXPECT_EQ(framesChanging, 0);
}

// The least seen of the wheel's letters.
float LettersSeen() {
  const Ref<LetterControlManager> wheel = FindComponent<LetterControlManager>();
  if (!wheel || wheel->UsedLetters().empty()) return 0;
  float least = 1;
  for (const Ref<SingleLetter>& letter : wheel->UsedLetters()) {
    least = std::min(least, Opacity(&letter->myCG->node()));
  }
  return least;
}

class WheelAfterACutTest : public FlowTest {
 protected:
  // Until the level can be played: frames in which the board is mostly seen past what covered
  // the change, and its wheel is not whole.
  int FramesWithAnEmptyWheel(const std::function<float()>& covered) {
    int empty = 0;
    for (int frame = 0; !Driver::Playable(); ++frame) {
      EXPECT_LT(frame, 60 * 20) << "the level never came";
      if (frame >= 60 * 20) break;
      Frames();
      empty += BoardSeenPastTheSplash() * (1 - covered()) > 0.5f && LettersSeen() < 0.999f;
    }
    return empty;
  }
  static float Nothing() { return 0; }
};

// A board that comes in one frame, from under the picture of the screen before it or from under a
// card that leaves quickly, brings its letters with it. Shown as the letters began to spread, it
// showed an empty wheel for the length of their opening, since they stay unseen until they are
// nearly in place.
TEST_F(WheelAfterACutTest, PlayFromTheMenu) {
  StartAtLevel(5);
  Tap("Home");
  ASSERT_TRUE(WaitForScene("Menu"));
  ASSERT_TRUE(WaitUntil([] { return !LoadingScreenManager::isActive(); }));
  Tap("Play");
  EXPECT_EQ(FramesWithAnEmptyWheel(Nothing), 0);
}

TEST_F(WheelAfterACutTest, AReturningPlayersStart) {
  StartFrom(8);
  ASSERT_TRUE(WaitUntil([] { return SplashSeen() > 0.5f; }));
  EXPECT_EQ(FramesWithAnEmptyWheel(Nothing), 0);
}

TEST_F(WheelAfterACutTest, AChangeOfLanguage) {
  StartAtLevel(3);
  Tap("Settings");
  ASSERT_TRUE(WaitForPopUp("SettingsPopUp"));
  Wait(0.6);
  Tap("Spanish");
  driver->Back();
  EXPECT_EQ(FramesWithAnEmptyWheel([] {
              const Ref<SettingsPanelController> card =
                  FindComponent<SettingsPanelController>(Search::kAll);
              return card && card->node().ActiveInHierarchy() ? Opacity(&card->node()) : 0.f;
            }),
            0);
}

// Until the next board stands whole behind it, a card hides it, dimmed or not: put away as soon as
// its new landscape had come in, the rank's copy of the landscape left the empty wheel dimmed
// around the card; and the prize wheel's chest, which had only its dimmer behind it, stood over the
// next board while its wheel was empty, its rays cut away by the grid's tiles and the wheel.
TEST_P(CardLeavingTest, ItHidesTheNextBoardUntilItsWheelIsWhole) {
  const Leaving& leaving = GetParam();
  ASSERT_NO_FATAL_FAILURE(BringAndClose(leaving.card));
  ASSERT_TRUE(OpenCard()) << "the card was not there to leave";
  int framesEmptyWheelSeen = 0;
  for (int frame = 0; OpenCard(); ++frame) {
    ASSERT_LT(frame, 60 * 10) << "the card never left";
    Frames();
    framesEmptyWheelSeen += Exposure(Board()) > 0.1f && LettersSeen() < 0.999f;
  }
  EXPECT_EQ(framesEmptyWheelSeen, 0);
}

// A card that leaves onto the next board leaves it whole: leaving as the board came, it uncovered
// an empty wheel, whose letters stay unseen until they have nearly spread into place. And its words
// stay whole until then: going as soon as the next level was asked for, they faded over the new
// grid while its wheel was still empty.
TEST_P(CardLeavingTest, ItLeavesOntoAWholeWheel) {
  const Leaving& leaving = GetParam();
  ASSERT_NO_FATAL_FAILURE(BringAndClose(leaving.card));
  const auto card = &OpenCard;
  ASSERT_TRUE(card()) << "the card was not there to leave";
  int framesEmpty = 0;
  int framesFadingOverAnEmptyWheel = 0;
  for (int frame = 0; card(); ++frame) {
    ASSERT_LT(frame, 60 * 10) << "the card never left";
    Frames();
    if (!card()) break;
    const bool empty = LettersSeen() < 0.999f;
    framesEmpty += Exposure(Board()) * (1 - Opacity(card())) > 0.5f && empty;
    framesFadingOverAnEmptyWheel += Fading(Opacity(card()->Find(leaving.words))) && empty;
  }
  EXPECT_EQ(framesEmpty, 0);
  EXPECT_EQ(framesFadingOverAnEmptyWheel, 0);
}

// A payment that a card shows flies its coins to the counter, which counts them as they land,
// also where the next level takes the screen meanwhile: its counter came up with them counted, and
// the prize wheel's chest counted them up with none flying.
class PaymentTest : public CardLeavingTest {
 protected:
  static int CoinsFlying() {
    return static_cast<int>(
        std::ranges::count_if(FindComponents<MoneyParticle>(), [](const Ref<MoneyParticle>& coin) {
          return coin->node().ActiveInHierarchy() && coin->myImage->GetColor().a > 0.5f;
        }));
  }
};

TEST_P(PaymentTest, ItsCoinsAreCountedAsTheyLand) {
  SetRemote("ROULETTE_23", Json::Parse(R"({"tables": [
      {"loots": [{"tier": 1, "reward_string": "25c50"}]}]})"));
  ASSERT_NO_FATAL_FAILURE(BringAndClose(GetParam().card));
  const int total = CurrencyManager::Owned(CurrencyManager::MONEY);
  const int before = CoinsShown();
  int most = 0, framesCountedAhead = 0;
  bool landed = false;
  std::set<int> shown;
  for (int frame = 0; !(Driver::Playable() && CoinsFlying() == 0 && CoinsShown() == total);
       ++frame) {
    ASSERT_LT(frame, 60 * 10) << "the coins never came in: " << CoinsShown() << " of " << total;
    Frames();
    const int flying = CoinsFlying();
    landed |= flying < most;
    most = std::max(most, flying);
    framesCountedAhead += !landed && CoinsShown() > before;
    shown.insert(CoinsShown());
  }
  EXPECT_LT(before, total) << "counted before its coins flew";
  EXPECT_GT(most, 0) << "no coins flew";
  EXPECT_EQ(framesCountedAhead, 0) << "counted before a coin had landed";
  EXPECT_GT(shown.size(), 2u) << "not counted as they landed";
}

INSTANTIATE_TEST_SUITE_P(Passages, PaymentTest,
                         testing::Values(Leaving{"RankCard", Card::kRankCard,
                                                 PopUp::LEVEL_UP_ADV_POPUP, "Card"},
                                         Leaving{"PrizeWheelsChest", Card::kPrizeWheelsChest,
                                                 PopUp::CHEST_ADV_POPUP, "Content"}),
                         [](const auto& leaving) { return std::string(leaving.param.name); });

using FlyingLettersTest = FlowTest;

// How much of a picture is seen under a point of the world.
float SeenUnder(const Image& image, Vec2 point) {
  if (!image.node().WorldBounds().Contains(point)) return 0;
  return Opacity(&image.node()) * image.GetColor().a;
}

// The tiles are wider than the preview's letters: side by side, the first one started beside the
// word, which then read with its first letter twice, and side by side they hid one another's
// letters. And each one waits on its letter for its turn: fading in only when its turn came, the
// last ones came out of the sky where the preview had gone. Then the preview faded under them, so
// that the last ones waited over the empty sky, beside a ghost of the letters that had left.
TEST_F(FlyingLettersTest, EachStartsOnItsOwnLetterOfThePreviewAndWaitsThereForItsTurn) {
  StartAtLevel(5);
  std::string word;
  for (const WordData& each : Session().Words()) {
    if (Unicode::Length(each.FullWord()) > Unicode::Length(word)) word = each.FullWord();
  }
  driver->Trace(word);

  const Ref<Text> preview = FindComponent<PreviewController>()->PreviewText;
  ASSERT_EQ(preview->GetText(), word);
  std::vector<Ref<KeyParticle>> tiles = FindComponents<KeyParticle>();
  ASSERT_EQ(tiles.size(), Unicode::Length(word));
  std::ranges::sort(tiles, {}, [](const auto& tile) { return tile->node().WorldPosition().x; });
  const TextLayout& layout = preview->GetLayout();
  const Affine& toWorld = preview->node().ToWorld();
  std::vector<float> misses;
  std::vector<Vec2> starts;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const TextLayout::Character& letter = layout.characters[i];
    const float left = toWorld(letter.position).x;
    const float right = toWorld(letter.position + Vec2{letter.width, 0}).x;
    const float x = tiles[i]->node().WorldPosition().x;
    EXPECT_EQ(tiles[i]->myText->GetText(), Unicode::Characters(word)[i]);
    misses.push_back(std::max({left - x, x - right, 0.f}));
    starts.push_back(tiles[i]->node().WorldPosition());
  }
  EXPECT_THAT(misses, Each(Le(0)));
  // The preview's letters or the tiles' are seen, never both: the larger letters of the one
  // through the other read as each letter twice.
  const auto doubled = [&preview, &tiles] {
    const auto shown = [](const Ref<KeyParticle>& tile) { return Opacity(&tile->node()) > 0.02f; };
    return Opacity(&preview->node()) > 0.02f && std::ranges::any_of(tiles, shown);
  };
  int framesDoubled = doubled();
  // Until they fly, side by side they would hide one another's letters.
  Frames();
  std::vector<float> overlaps;
  for (size_t i = 1; i < tiles.size(); ++i) {
    overlaps.push_back(tiles[i - 1]->node().WorldBounds().Max().x -
                       tiles[i]->node().WorldBounds().Min().x);
  }
  EXPECT_THAT(overlaps, Each(Le(0)));

  // Frame by frame until the last has left its letter: the preview or the tile is seen there, on
  // a pill; and once one has gone, nothing of the preview's letters is seen any more.
  const Image& pill = *FindComponent<PreviewController>()->myImage;
  const Image& tray = *FindComponent<GameParticles>()->tray;
  std::vector<int> leftAt(tiles.size(), -1);
  std::vector<int> framesUnseen(tiles.size(), 0), framesOverSky(tiles.size(), 0);
  int framesGhosted = 0;
  for (int frame = 0; std::ranges::count(leftAt, -1) > 0; ++frame) {
    ASSERT_LT(frame, 5 * 60) << "a tile never left";
    Frames();
    const bool oneHasGone = std::ranges::count(leftAt, -1) < std::ssize(leftAt);
    framesGhosted += oneHasGone && Opacity(&preview->node()) > 0.02f;
    framesDoubled += doubled();
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (leftAt[i] >= 0) continue;
      if (tiles[i]->node().WorldPosition() != starts[i]) {
        leftAt[i] = frame;
        continue;
      }
      const float seen = std::max(Opacity(&tiles[i]->node()), Opacity(&preview->node()));
      framesUnseen[i] += seen < 0.5f;
      const Vec2 middle = tiles[i]->node().WorldBounds().Centre();
      framesOverSky[i] += std::max(SeenUnder(pill, middle), SeenUnder(tray, middle)) < 0.95f;
    }
  }
  EXPECT_THAT(framesUnseen, Each(0));
  EXPECT_THAT(framesOverSky, Each(0));
  EXPECT_EQ(framesGhosted, 0);
  EXPECT_EQ(framesDoubled, 0);
  std::ranges::sort(leftAt);
  EXPECT_EQ(std::ranges::adjacent_find(leftAt), leftAt.end()) << "they fly in turn";
}

// Two words found in quick succession: the first one's letters leave as the next trace begins, so
// that those waiting on the preview always read as one word. They waited on as the next word's
// joined them, and the two read as one, such as "OURR".
TEST_F(FlyingLettersTest, TheLettersOfTwoQuickWordsNeverWaitSideBySide) {
  StartAtLevel(5);
  std::vector<std::string> words;
  for (const WordData& each : Session().Words()) words.push_back(each.FullWord());
  std::ranges::sort(words, {}, [](const std::string& word) { return -Unicode::Length(word); });
  ASSERT_GE(words.size(), 2);
  words.resize(2);

  // What the waiting tiles read, from left to right, each frame while one waits.
  std::vector<std::string> readings;
  const auto read = [&readings] {
    std::vector<Ref<KeyParticle>> waiting;
    for (const Ref<KeyParticle>& tile : FindComponents<KeyParticle>()) {
      if (tile->Waiting()) waiting.push_back(tile);
    }
    std::ranges::sort(waiting, {}, [](const auto& tile) { return tile->node().WorldPosition().x; });
    std::string reading;
    for (const Ref<KeyParticle>& tile : waiting) reading += tile->myText->GetText();
    if (!reading.empty()) readings.push_back(reading);
  };
  // The praise that a quick second word earns rises where that word's letters wait: it stands
  // in front of them, or it read "Sw[OUR]t!".
  int praiseSeen = 0, praiseBehindTheLetters = 0;
  const auto watchThePraise = [&] {
    const Ref<MotivationalWords> praise = FindComponent<MotivationalWords>();
    const Ref<GameParticles> flights = FindComponent<GameParticles>();
    if (!praise || !flights || !praise->wordText->node().ActiveInHierarchy()) return;
    const DrawingOrder order = OrderOf(&flights->node(), &praise->node());
    if (order.lastOfEffect < 0 || order.words.empty()) return;
    ++praiseSeen;
    praiseBehindTheLetters += order.words.front() < order.lastOfEffect;
  };
  driver->Trace(words[0]);
  read();
  driver->Trace(words[1]);
  for (int frame = 0; frame < 2 * 60; ++frame) {
    read();
    watchThePraise();
    Frames();
  }
  EXPECT_GT(praiseSeen, 0) << "a quick second word is praised while its letters wait";
  EXPECT_EQ(praiseBehindTheLetters, 0);
  ASSERT_FALSE(readings.empty());
  std::vector<std::string> mixed;
  for (const std::string& reading : readings) {
    if (words[0].find(reading) == std::string::npos && words[1].find(reading) == std::string::npos)
      mixed.push_back(reading);
  }
  EXPECT_THAT(mixed, IsEmpty()) << words[0] << " then " << words[1];
  EXPECT_THAT(readings, Contains(words[1])) << "the second word's letters wait on its preview";
}

}  // namespace
}  // namespace quillet
