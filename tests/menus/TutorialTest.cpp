/*
 * Checks tutorials at two levels. The first fixture builds bare tutorials out of single components
 * and follows their registration, start, finish and targets without a game level. The second plays
 * real levels with the profile's completed tutorials cleared, so that the lessons come again, and
 * checks what they show, when they count a word and how they leave. A tutorial needs its alias,
 * panel and components in place before it is started, and the helpers here follow that order.
 */
#include <cmath>
#include <numbers>

#include "foundation/events/DataEvents.h"
#include "menus/share/Share.h"
#include "menus/tutorials/Tutorial.h"
#include "menus/tutorials/TutorialComponent_Arrow.h"
#include "menus/tutorials/TutorialComponent_Focus.h"
#include "menus/tutorials/TutorialComponent_Label.h"
#include "menus/tutorials/TutorialComponent_RCMask.h"
#include "menus/tutorials/TutorialComponent_Swipe.h"
#include "menus/tutorials/TutorialManager.h"
#include "platform/engine/Strings.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Stage.h"
#include "screens/kit/Kit.h"
#include "screens/kit/Layer.h"
#include "support/FlowTest.h"
#include "support/FoundationTest.h"

namespace quillet {
namespace {

class TutorialTest : public FoundationTest {
 protected:
  // The builder sets the alias and the panel before it hands the tutorial back. Components come
  // afterwards, from the caller; a tutorial that gets none finishes as soon as it is started.
  Tutorial& Make(std::string alias) {
    return Instantiate(
        [&](Node& parent) -> Tutorial& {
          auto& tutorial = parent.AddChild(alias).Add<Tutorial>();
          tutorial.Alias = alias;
          tutorial.MainPanel = kit::ScreenCanvas(tutorial.node(), "Panel", 0);
          return tutorial;
        },
        Scenes::Active());
  }

  static TutorialComponent_Focus& AddFocus(Tutorial& tutorial) {
    auto& focus = tutorial.MainPanel->Add<TutorialComponent_Focus>();
    focus.Mask_RT = tutorial.MainPanel->AddChild("Mask");
    focus.Masked = focus.Mask_RT->Add<CanvasGroup>();
    // Listing the component is what gives the tutorial something to animate; adding it to the
    // panel alone does not put it in this list.
    tutorial.Components.emplace_back(focus);
    return focus;
  }

  // Shared by the finish event and the callbacks, so a test has to add up both when it states the
  // expected count.
  int finishes = 0;
  Action countFinish = [this] { ++finishes; };
};

TEST_F(TutorialTest, TheFirstOfAnAliasHoldsIt) {
  Tutorial& first = Make("A");
  Tutorial& second = Make("A");
  EXPECT_EQ(Tutorial::GetTutorial("A"), &first);
  // The second tutorial of the same alias is not listed beside the first.
  EXPECT_EQ(Tutorial::AllTutorials().size(), 1u);
  second.SetEnabled(false);
  // Disabling the second leaves the alias without a tutorial, though it was the first that held
  // it.
  EXPECT_FALSE(Tutorial::IsTutorial("A"));
}

TEST_F(TutorialTest, AFinishWaitsForTheAnimationsAndHappensOnce) {
  Tutorial& tutorial = Make("A");
  const auto& focus = AddFocus(tutorial);
  tutorial.FinishedTutorialEvent.Add(countFinish);
  tutorial.StartTutorial({}, countFinish);
  // Both calls come while the opening animation has barely begun. They must neither cut it short
  // nor finish the tutorial twice.
  tutorial.FinishTutorial();
  tutorial.FinishTutorial();
  Wait(0.75);
  // Still active 0.75 seconds after it was asked to finish, because the animations have to run out
  // first.
  EXPECT_TRUE(tutorial.isActive());
  tutorial.FinishTutorial();
  Wait(2);
  EXPECT_FALSE(tutorial.isActive());
  // One from the event and one from the callback given at the start, despite three calls to
  // finish.
  EXPECT_EQ(finishes, 2);
  // The mask is back at full alpha and scale after it has left, ready for another start.
  EXPECT_EQ(focus.Masked->Alpha(), 1);
  EXPECT_EQ(focus.Mask_RT->Scale(), (Vec2{1, 1}));
}

TEST_F(TutorialTest, OneThatCannotAnimateFinishesAtOnce) {
  // With no components there is nothing to wait for, so the callback runs without a single frame
  // passing.
  Make("Empty").StartTutorial({}, countFinish);
  Tutorial& cancelled = Make("Cancelled");
  AddFocus(cancelled);
  cancelled.StartTutorial();
  cancelled.CancelTutorial(false);
  // A cancelled tutorial has no animation to wait for either: the callback comes at once and makes
  // the second finish.
  cancelled.FinishTutorial(countFinish);
  EXPECT_EQ(finishes, 2);
}

TEST_F(TutorialTest, HighlightsFindATargetOnAnotherKindOfCanvas) {
  Tutorial& tutorial = Make("A");
  auto& focus = AddFocus(tutorial);
  focus.Squared = true;
  focus.Offset_Vector = {10, 10};
  auto& mask = tutorial.MainPanel->Add<TutorialComponent_RCMask>();
  mask.Mask = tutorial.MainPanel->AddChild("Hole");
  for (int i = 0; i < 4; ++i) mask.Blockers.emplace_back(tutorial.MainPanel->AddChild("Side"));
  tutorial.Components.emplace_back(mask);
  // The target sits on an overlay canvas while the panel is on another kind, so positions can be
  // compared only after both are turned into screen coordinates.
  Node& overlay = kit::ScreenCanvas(Scenes::Active(), "Overlay", 0, Canvas::Space::kOverlay);
  Node& target = overlay.AddChild("Target").At({0.3f, 0.6f}).Sized({200, 80});

  tutorial.SetTarget_UIElement(target);
  tutorial.StartTutorial();
  Frames(3);
  const Rect hole = Stage::ScreenRect(target);
  // Squared takes the longer side of the 200 by 80 target for both sides and the offset adds 10:
  // 200 + 10 = 210.
  EXPECT_EQ(focus.Mask_RT->Size(), (Vec2{210, 210}));
  EXPECT_LT(Distance(Stage::ScreenPosition(*focus.Mask_RT), hole.Centre()), 0.1f);
  // The blockers must meet the hole's edges without a gap: blocker 0 starts where the hole ends in
  // x, and blocker 3 ends where the hole begins in y.
  EXPECT_NEAR(Stage::ScreenRect(*mask.Blockers[0]).x, hole.Max().x, 0.1);
  EXPECT_NEAR(Stage::ScreenRect(*mask.Blockers[3]).Max().y, hole.y, 0.1);

  Node& point = Scenes::Active().AddChild("Point").At(kCentre, {1, 2});
  // The target changes while the tutorial is running, and the mask has to follow without a new
  // start.
  tutorial.SetTarget_WorldElement(point);
  Frames();
  EXPECT_LT(Distance(Stage::ScreenPosition(*focus.Mask_RT), focus.Target().GetPos()), 0.1f);
}

TEST_F(TutorialTest, TheManagerTriesEachAliasOnceAndReportsOnce) {
  // Empty is not marked as completed when it ends, so a mark in the profile cannot be what keeps
  // the manager from trying it again.
  Make("Empty").AutoMarkCompleted = false;
  Tutorial& last = Make("Last");
  AddFocus(last);
  auto& manager = Scenes::Active().Add<TutorialManager>();
  // For level 3, Missing has no tutorial, Empty finishes at once and Later belongs to level 4,
  // which leaves Last as the one that stays on screen.
  manager.tutorials = {{"Missing", 3}, {"Empty", 3}, {"Later", 4}, {"Last", 3}};
  std::vector<bool> reports;
  manager.CheckTutorials(
      {.LevelID = 3, .Callback = [&](bool happened, int) { reports.push_back(happened); }});
  Wait(3);
  ASSERT_TRUE(last.isActive());
  // Empty has already come and gone, but the report waits until the whole list is done.
  EXPECT_TRUE(reports.empty());
  last.CancelTutorial(false);
  Wait(3);
  // A single report for the whole list, and true because a tutorial did take place, even though
  // the last was cancelled.
  EXPECT_EQ(reports, std::vector{true});
}

TEST_F(TutorialTest, TheShareTutorialComesByItself) {
  AddFocus(Make(Tutorial::kShare));
  // This component starts the share tutorial unasked, about three seconds after it is added: not
  // yet at 2.9, but by 3.2.
  Scenes::Active().Add<testTut>();
  Wait(2.9);
  EXPECT_FALSE(Tutorial::IsAnyTutorialActive());
  Wait(0.3);
  EXPECT_TRUE(Tutorial::IsAnyTutorialActive());
}

class LevelTutorialTest : public FlowTest {
 protected:
  // Clears the completed tutorials before the game starts, so that the level's lesson shows again,
  // then taps past whatever stands in front of it. The final wait gives the lesson time to come in
  // before it is photographed or measured.
  void StartUntaught(int level, Language language = Language::English) {
    StartFrom(level, [language](Profile& profile) {
      profile.TutorialsCompleted().clear();
      profile.Progression().Unlock_Hint_Bullseye = true;
      profile.Settings.ChosenLanguage = language;
    });
    ASSERT_TRUE(TapThrough(Tutorial::IsAnyTutorialActive));
    Wait(0.8);
  }

  // Leaves the window at 1280 by 720, so whatever the test does afterwards happens in landscape.
  void ShotBothWays(const std::string& name) {
    Shot(name);
    driver->Resize({1280, 720});
    Wait(0.5);
    Shot(name + "-wide");
  }

  // Reads a word shared by the whole class through a pointer, so a swipe lesson must have picked
  // its word before this is called.
  static std::string Shown() { return TutorialComponent_Swipe::CurrentWord->FullWord(); }
};

TEST_F(LevelTutorialTest, TheHandTeachesOneWordAtATimeAndResumes) {
  StartUntaught(1);
  const std::vector<WordData> words = Session().Words();
  EXPECT_TRUE(
      Strings::Contains(Strings::Join(Texts(), "|"), "Swipe to spell " + words[0].FullWord()));
  ShotBothWays("tutorial-swipe");
  driver->Trace(words[1].FullWord());
  // The second word was traced first and does not count: as many words remain as at the start.
  EXPECT_EQ(Session().WordsRemaining(), std::ssize(words));
  driver->Trace(words[0].FullWord());

  Restart();
  ASSERT_TRUE(TapThrough(Tutorial::IsAnyTutorialActive));
  // The first word was kept over the restart, so the lesson goes on with the second.
  EXPECT_EQ(Shown(), words[1].FullWord());
}

// Only the word that the hand shows counts, and the next one only once it shows: found while the
// hand took its breath, it skipped a lesson.
TEST_F(LevelTutorialTest, TheNextWordCountsOnlyOnceTheHandShowsIt) {
  StartUntaught(1);
  const auto session = Flow().CurrentSession;
  const std::vector<WordData> words = session->Words();
  ASSERT_GE(words.size(), 2u);
  // Nothing in this test takes the listener off again, so it shares ownership of the counter and
  // can outlive the test body.
  const auto found = std::make_shared<int>(0);
  GEvent_Data_WordIsCorrect::RegisterListener([found] { ++*found; });
  driver->Trace(words[0].FullWord());
  // The local list is a copy from the start of the test, so completion is asked of the session
  // each time.
  ASSERT_TRUE(session->Words()[0].IsCompleted());
  driver->Trace(words[1].FullWord());
  EXPECT_FALSE(session->Words()[1].IsCompleted()) << "before the hand showed it";
  driver->Trace(words[0].FullWord());
  EXPECT_EQ(*found, 1) << "the word just found, found again";
  // The same trace that was ignored above counts once the hand has moved on to this word.
  ASSERT_TRUE(WaitUntil([&] { return Shown() == words[1].FullWord(); }));
  driver->Trace(words[1].FullWord());
  EXPECT_TRUE(session->Words()[1].IsCompleted());
  EXPECT_EQ(*found, 2);
}

TEST_F(LevelTutorialTest, TheHandLeavesHoweverSoonTheLastWordComes) {
  StartUntaught(1);
  const auto session = Flow().CurrentSession;
  for (const WordData& word : session->Words()) {
    // Traces as soon as the word is the current one, without waiting for the label or the hand to
    // settle, which is the tightest timing a player could manage.
    ASSERT_TRUE(WaitUntil([&] { return Shown() == word.FullWord(); }));
    // The last word arrives while the label is being replayed.
    driver->Trace(word.FullWord());
    ASSERT_TRUE(word.IsCompleted());
  }
  Wait(1);
  EXPECT_FALSE(Tutorial::IsAnyTutorialActive());
  EXPECT_TRUE(Player().IsTutorialCompleted(Tutorial::kSwipe));
}

// A lesson's card comes and goes at its full size, and comes onto the shade once that stands. Grown
// from nothing and shrunk into nothing, its first and last frames showed a copy of it a few units
// wide on the board's middle cell; fading in with the shade, it showed the bright grid through
// itself.
TEST_F(LevelTutorialTest, ALessonsCardComesAtItsFullSizeOntoItsShade) {
  // Does not use StartUntaught, whose extra 0.8 seconds would let the card's first frames go by
  // unwatched.
  StartFrom(2, [](Profile& profile) { profile.TutorialsCompleted().clear(); });
  ASSERT_TRUE(TapThrough(Tutorial::IsAnyTutorialActive));
  const Tutorial& tutorial = *Tutorial::GetTutorial("HintTutorial");
  const auto& label = *tutorial.MainPanel->Find("Label")->Get<TutorialComponent_Label>();
  const auto& shade = *tutorial.MainPanel->Find("Focus")->Get<TutorialComponent_Focus>()->Masked;
  std::vector<float> widthsSeen;
  std::vector<float> shadeUnderTheComingCard;
  // Follows 30 frames and skips those in which the card cannot be seen. The shade is noted only
  // while the card comes; as it leaves, the shade is free to fade along with it.
  const auto watch = [&](bool coming) {
    for (int frame = 0; frame < 30; ++frame) {
      if (tutorial.isActive() && label.Label_CG->Alpha() > 0.001f) {
        widthsSeen.push_back(Stage::ScreenRect(*label.Label_RT).width);
        if (coming) shadeUnderTheComingCard.push_back(shade.Alpha());
      }
      Frames();
    }
  };
  watch(true);
  // Measured once the card has come to rest, and then the yardstick for both its coming and its
  // leaving.
  const float full = Stage::ScreenRect(*label.Label_RT).width;
  driver->Tap(Vec2{20, 400});
  watch(false);
  EXPECT_FALSE(tutorial.isActive());
  // Each is satisfied by an empty list, so without this line the test would pass even if the card
  // had never been seen.
  ASSERT_FALSE(shadeUnderTheComingCard.empty());
  EXPECT_THAT(widthsSeen, testing::Each(testing::FloatNear(full, 0.5f)));
  EXPECT_THAT(shadeUnderTheComingCard, testing::Each(testing::Ge(0.999f)));
}

TEST_F(LevelTutorialTest, ATapEndsAHintsTutorial) {
  StartUntaught(7, Language::German);
  ShotBothWays("tutorial-hint");
  // The game is not initialized while the lesson stands; the tap below is what lets it become
  // playable.
  EXPECT_FALSE(GameController::Initialized);
  driver->Tap(Vec2{20, 400});
  ASSERT_TRUE(WaitUntilPlayable());
  EXPECT_TRUE(Player().IsTutorialCompleted("BullseyeTutorial"));
}

TEST_F(LevelTutorialTest, TheSwipeTutorialsWordsStandClearOfTheWheelsRimInBothOrientations) {
  StartUntaught(1);
  for (const Vec2 size : {Vec2{540, 1080}, Vec2{1920, 1080}}) {
    driver->Resize(size);
    Wait(0.5);
    const auto swipes = FindComponents<TutorialComponent_Swipe>();
    ASSERT_EQ(swipes.size(), 1u);
    const TutorialComponent_Label& label = *swipes.front()->LabelComponent;
    // The wheel is found by climbing from the label's target, so this line depends on how the
    // level's nodes are nested.
    const Node& wheel = *label.target->Parent()->Parent()->Find("WheelPlace");
    const Rect rim = Stage::ScreenRect(wheel);
    const Rect pill = Stage::ScreenRect(*label.Label_RT);
    // Clamping the rim's centre into the label's rectangle gives the rectangle's nearest point.
    // With a centre of (270, 700) and a label spanning x 100 to 440 and y 200 to 260, that is
    // (270, 260), 440 away; a rim 400 wide then leaves a gap of 240.
    const Vec2 nearest{std::clamp(rim.Centre().x, pill.x, pill.Max().x),
                       std::clamp(rim.Centre().y, pill.y, pill.Max().y)};
    EXPECT_GT(Distance(nearest, rim.Centre()) - rim.width / 2, 8) << size.x;
  }
}

TEST_F(LevelTutorialTest, AnArrowBobsClearOfTheWheelsRimInBothOrientations) {
  for (const int level : {4, 7}) {
    StartUntaught(level);
    ASSERT_EQ(Session().Level(), level);
    for (const Vec2 size : {Vec2{540, 1080}, Vec2{1280, 720}}) {
      driver->Resize(size);
      Wait(0.5);
      const auto arrows = FindComponents<TutorialComponent_Arrow>();
      ASSERT_EQ(arrows.size(), 1u) << level;
      const TutorialComponent_Arrow& arrow = *arrows.front();
      const Node& wheel = *arrow.FinalPos.RectTransform->Parent()->Parent()->Find("WheelPlace");
      const Rect rim = Stage::ScreenRect(wheel);
      // The arrow's shape is a little less wide than its picture, whose screen rect is the box
      // around it as it is turned.
      const float turned = arrow.Arrow_RT->Rotation() * std::numbers::pi_v<float> / 180;
      // A square turned by an angle has a bounding box wider by |cos| + |sin|. At 45 degrees that
      // is about 1.41, so a box of 141 comes from a picture 100 wide, and the line below takes 40
      // as its half width.
      const float box = std::abs(std::cos(turned)) + std::abs(std::sin(turned));
      const float halfWidth = Stage::ScreenRect(*arrow.Arrow_RT).width / box * 0.4f;
      // Measures the two ends of the bob and not the moving arrow, so the result does not depend
      // on the moment of the check.
      for (const Node* end : {&*arrow.InitialPos.RectTransform, &*arrow.FinalPos.RectTransform}) {
        const float fromCentre = Distance(Stage::ScreenPosition(*end), rim.Centre());
        EXPECT_GT(fromCentre - rim.width / 2, halfWidth) << level << " at " << size.x;
      }
    }
    // Ends this run so that the next level can start from a fresh game with its own untaught
    // profile.
    Quit();
  }
}

TEST_F(LevelTutorialTest, ItsButtonEndsTheHiddenWordsTutorial) {
  StartUntaught(4);
  ShotBothWays("tutorial-hidden");
  // Pressed in landscape, after the pictures; unlike the hint's lesson, this one is closed through
  // its own button.
  Tap("GotIt");
  ASSERT_TRUE(WaitUntilPlayable());
  EXPECT_TRUE(Player().IsTutorialCompleted(Tutorial::kHidden));
}

// The share tutorial points at a share button, which lets the tutorial leave before it shares.
TEST_F(LevelTutorialTest, TheShareButtonOfItsTutorialSharesOnceTheTutorialHasLeft) {
  StartAtLevel(3);
  Share& share = *FindComponent<Share>();
  Tutorial& tutorial = Instantiate(
      [](Node& parent) -> Tutorial& {
        auto& made = parent.AddChild("ShareTutorial").Add<Tutorial>();
        made.Alias = Tutorial::kShare;
        made.MainPanel = kit::ScreenCanvas(made.node(), "Panel", Layer::kTutorial);
        auto& focus = made.MainPanel->Add<TutorialComponent_Focus>();
        focus.Mask_RT = made.MainPanel->AddChild("Mask");
        focus.Masked = focus.Mask_RT->Add<CanvasGroup>();
        made.Components.emplace_back(focus);
        return made;
      },
      Scenes::Active());
  // The button gets a canvas of its own on the layer for tutorial targets, apart from the
  // tutorial's panel, so that it can be tapped while the tutorial is up.
  Node& canvas = kit::ScreenCanvas(Scenes::Active(), "ShareButton", Layer::kTutorialTarget);
  kit::Button(canvas, "ShareNow", "<SETTINGS_SHARE>").OnClick(share, &Share::ShareText_Tutorial);

  // The first round has the tutorial running and the second does not, so the same button is tried
  // with and without the delay.
  for (const bool taught : {true, false}) {
    if (taught) tutorial.StartTutorial();
    Wait(1);
    const size_t shares = Calls("share", "open").size();
    Tap("ShareNow");
    Frames(2);
    // Two frames after the tap, the share has been made only if there was no tutorial to wait for;
    // with one, it comes later, together with the sheet awaited below.
    EXPECT_EQ(Calls("share", "open").size(), shares + (taught ? 0 : 1));
    ASSERT_TRUE(WaitForPopUp("ShareSheet"));
    EXPECT_FALSE(tutorial.isActive());
    // Closes the sheet, so that the next round cannot mistake it for its own.
    Tap("Button0");
    Wait(1);
  }
  EXPECT_EQ(Calls("share", "open").size(), 2u);
}

}  // namespace
}  // namespace quillet
