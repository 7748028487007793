/*
 * Drives both kinds of popup without the rest of the game: standard ones, which come from a pool
 * of copies and answer through a callback, and full-screen ones, which are found by alias. The
 * fixture provides its settings before PopUp::Initialize looks for them, so a test starts the
 * module first, mostly through StartUp, and shows popups after that. `upper` and `lower` stay null
 * until start-up builds their templates, and `answers` collects what the callbacks receive. Waits
 * of kLongerThanAnAnimation separate what happens at once from what happens when an animation
 * ends.
 */
#include "ui/PopUps/PopUp.h"

#include <gmock/gmock.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "screens/common/CommonTemplates.h"
#include "screens/kit/Frames.h"
#include "support/EngineTest.h"
#include "ui/PopUps/AdvancedPopUp.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/PopUps/PopUpObject.h"
#include "ui/PopUps/PopUpSettings.h"
#include "ui/PopUps/TimeSystemFailInitPopUp.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kLongerThanAnAnimation = 0.6f;

// Tells being enabled apart from being opened. It closes at once, without an animation, so a test
// can look at the open popups straight after closing them.
class CountingPopUp : public AdvancedPopUp {
 public:
  int enablings = 0;
  int openings = 0;

  void OnEnabled() override { ++enablings; }
  void InitializePopUp() override { ++openings; }
  void ClosePopUp() override { node().SetActive(false); }
};

// The game's own pool and presets, with two full-screen popups in place of the game's.
class PopUpTest : public EngineTest {
 protected:
  PopUpTest() {
    RegisterCommonTemplates();
    auto advanced = std::make_shared<AdvancedPopUpSettings>();
    advanced->AdvancedPopUp = {{"Upper", FullScreen(upper, 2)}, {"Lower", FullScreen(lower, 1)}};
    Resources::Provide("AdvancedPopUpSettings", advanced);
  }
  // The template keeps a reference to `made` and fills it when it is run, so the Ref must outlive
  // the template's use; here it is a member of the fixture.
  static Template FullScreen(Ref<CountingPopUp>& made, int sortOrder) {
    return [&made, sortOrder](Node& parent) -> Node& {
      made = parent.AddChild("FullScreen").Add<Canvas>(sortOrder).node().Add<CountingPopUp>();
      return made->node();
    };
  }
  void StartUp(Action whenReady = {}) {
    PopUp::Initialize(whenReady);
    Frames(5);
    ASSERT_TRUE(*PopUp::initializated);
  }
  // Answers the copy that shows it, once that takes answers.
  PopUpObject& Show(std::string_view alias) {
    PopUp::ShowPopUp(alias, [this](PopUpResponse response) { answers.push_back(response); });
    Wait(kLongerThanAnAnimation);
    // The copy just shown is the last among the children, even when copies shown earlier are still
    // open.
    return *PopUp::i()->node().GetAllInChildren<PopUpObject>().back();
  }

  Ref<CountingPopUp> upper, lower;
  std::vector<PopUpResponse> answers;
};

TEST_F(PopUpTest, StartUpEnablesEachPopUpOnceButLeavesOpenOneThatWasAskedFor) {
  // The start-up pass enables the full-screen popups one time each, which must neither count as an
  // opening nor close the one that the callback asks for.
  StartUp([] { PopUp::ShowAdvancedPopUp("Lower"); });
  EXPECT_EQ(upper->enablings, 1);
  EXPECT_EQ(upper->openings, 0);
  EXPECT_THAT(PopUp::OpenPopUps(), ElementsAre("Lower"));
  EXPECT_TRUE(PopUpForegroundCanvas::i()->PopUpFakeCanvas());
}

TEST_F(PopUpTest, APopUpOpenedDuringTheStartUpPassStaysOpenToo) {
  const auto duringThePass = [this] { return upper && upper->Running(); };
  PopUp::Initialize({});
  Frames(2);
  // Opens the popup in the middle of the pass, as soon as the pass has it running. The pass must
  // then leave it open, and since it was already enabled, the count stays at one.
  StartTask(After(Until(duringThePass), [] { PopUp::ShowAdvancedPopUp("Upper"); }));
  Frames(3);
  EXPECT_EQ(upper->enablings, 1);
  EXPECT_THAT(PopUp::OpenPopUps(), ElementsAre("Upper"));
}

TEST_F(PopUpTest, OnlyClosablePopUpsAreClosedTogether) {
  StartUp();
  upper->AndroidBackClosable = true;
  // Activating a popup and then showing it comes to one opening, not two.
  PopUp::ActiveAdvancedPopUp("Upper");
  PopUp::ShowAdvancedPopUp("Upper");
  PopUp::ShowAdvancedPopUp("Lower");
  EXPECT_EQ(upper->openings, 1);
  // Upper was shown first but is listed last, in step with the sort orders 1 for Lower and 2 for
  // Upper.
  EXPECT_THAT(PopUp::OpenPopUps(), ElementsAre("Lower", "Upper"));
  PopUp::i()->CloseAllAdvancedPopUps();
  EXPECT_THAT(PopUp::OpenPopUps(), ElementsAre("Lower"));
  EXPECT_FALSE(PopUp::IsAdvancedPopUpActive("Nowhere"));
}

TEST_F(PopUpTest, AStandardPopUpStopsTimeAndAnswersOnce) {
  StartUp();
  PopUpObject& popUp = Show("Level1Choice");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(popUp.OkPanel->ActiveSelf());
  // This preset takes no answer from a tap outside, so No is the first answer, and the Yes after
  // it comes too late.
  popUp.ButtonOutside();
  popUp.ButtonNo();
  popUp.ButtonYes();
  EXPECT_THAT(answers, ElementsAre(PopUpResponse::No));
  // Time runs again from the moment of the answer, while the popup still counts as active until
  // its closing animation is over.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(PopUp::IsAnyPopUpActive());
  Wait(kLongerThanAnAnimation);
  EXPECT_FALSE(PopUp::IsAnyPopUpActive());
}

TEST_F(PopUpTest, ThePoolGivesItsLastFreeCopyAndThenGrows) {
  StartUp();
  EXPECT_EQ(Show("Rate").node().Name(), "Default_PopUp_3");
  // An alias without a preset falls back to "Default", as the list of open popups shows below.
  // None of the three is closed, so the third finds no free copy and a new one is made.
  EXPECT_EQ(Show("Unheard of").node().Name(), "Default_PopUp_2");
  EXPECT_EQ(Show("Level1Choice").node().Name(), "Default_PopUp_4");
  EXPECT_THAT(PopUp::OpenPopUps(), ElementsAre("Rate", "Default", "Level1Choice"));
}

TEST_F(PopUpTest, AnAnswerMayAskTheSameQuestionAgain) {
  StartUp();
  PopUp::ShowPopUp("Default", [this](PopUpResponse) {
    PopUp::ShowPopUp("Default", [this](PopUpResponse response) { answers.push_back(response); });
  });
  // In each round the OK comes during the opening and is ignored, and the tap outside counts. The
  // first round's answer opens the second popup from within the callback; the second round's
  // answer is the one recorded. Had an early OK counted, the record would differ.
  for (int asked = 0; asked < 2; ++asked) {
    PopUpObject& top = *PopUp::i()->node().GetAllInChildren<PopUpObject>().back();
    top.ButtonOK();  // still opening
    Wait(kLongerThanAnAnimation);
    top.ButtonOutside();
  }
  EXPECT_THAT(answers, ElementsAre(PopUpResponse::ClickOutside));
}

TEST_F(PopUpTest, ACopyShowsOnlyWhatItsPresetHas) {
  StartUp();
  PopUpObject& popUp = Show("Rate");
  popUp.Close();
  Wait(kLongerThanAnAnimation);

  PopUpPreset plain = PopUp::GetPreset("Default");
  plain.TitleText = "";
  plain.AutoTranslate = false;
  plain.ClickThrough = true;
  plain.ResponseCallback = [](PopUpResponse) {};
  // The pool hands out the same copy again, so `popUp` now shows this preset, and anything left
  // over from "Rate" would be seen.
  PopUp::ShowPopUp(plain);
  EXPECT_EQ(popUp._ContentText->GetText(), plain.ContentText);
  EXPECT_FALSE(popUp._TitlePanel->ActiveSelf());
  EXPECT_FALSE(popUp._ContentImage->Running());
  // With ClickThrough, a point in the corner hits nothing, so taps there reach what lies behind.
  EXPECT_FALSE(Stage::HitTest({1, 1}));
  // Closing "Rate" through Close gives no answer.
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(PopUpTest, WithoutItsSettingsTheModuleIsStillReadyAndShowsNothing) {
  Resources::Provide<PopUpSettings>("PopUpSettings", nullptr);
  bool ready = false;
  StartUp([&] { ready = true; });
  EXPECT_TRUE(ready);
  PopUp::ShowPopUp("Rate", [](PopUpResponse) {});
  EXPECT_FALSE(PopUp::IsAnyPopUpActive());
  // A popup that could not be shown must not leave time stopped.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopUpTest, TheTimeFailurePopUpRetriesAndClosesAfterItsAnimation) {
  const auto build = [](Node& parent) -> auto& {
    const kit::DialogFrame dialog = kit::Dialog(parent, "NoTime", 0, "", {800, 600});
    auto& popUp = dialog.root.Add<TimeSystemFailInitPopUp>();
    popUp.animator = dialog.panel;
    return popUp;
  };
  TimeSystemFailInitPopUp& popUp = Instantiate(build, Scenes::Active());
  int retries = 0;
  TimeSystemFailInitPopUp::OnRetry = [&](const OstrelInitParameters&) { ++retries; };
  popUp.InitializePopUp();
  Wait(kLongerThanAnAnimation);
  popUp.Retry();
  popUp.ClosePopUp();
  EXPECT_EQ(retries, 1);
  // ClosePopUp starts the closing animation, so the popup is still running here and stops once
  // that has ended.
  EXPECT_TRUE(popUp.Running());
  Wait(kLongerThanAnAnimation);
  EXPECT_FALSE(popUp.Running());
}

}  // namespace
}  // namespace quillet
