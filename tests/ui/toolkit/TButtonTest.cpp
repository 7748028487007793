/*
 * Sends pointer events straight to a button and checks its clicks, animation and sounds. A click
 * raises one event at once and a second one after the pulse, and the fixture counts them in
 * immediate and delayed. The pulse state lasts 2 seconds and is played at speed 4, so the delay is
 * half a second.
 */
#include "ui/toolkit/TButton.h"

#include <gmock/gmock.h>

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace quillet {
namespace {

class TButtonTest : public EngineTest {
 protected:
  TButton& Build(Node& parent) {
    Node& node = parent.AddChild("Button");
    // The button finds this image on its own node: no test sets myImage, yet the disabled colour
    // is read from it.
    node.Add<Image>();
    auto& made = node.Add<TButton>();
    made.myAnimator = node.Add<Animator>();
    made.myAnimator->AddState("idle", {}).AddState("pulse", {2}).AddState("shake", {1});
    made.OnClick_Event_zero.Add([this] { ++immediate; });
    made.OnClick_Event.Add([this] { ++delayed; });
    return made;
  }

  SoundSystem& sound = StartSoundSystem();
  TButton& button = Instantiate([this](Node& on) -> auto& { return Build(on); }, Scenes::Active());
  int immediate = 0;
  int delayed = 0;
};

TEST_F(TButtonTest, AClickIsDeliveredOnceAfterItsAnimationEvenWhileTimeStands) {
  // The delay has to run on unscaled time, or the click would not arrive in a paused game.
  Time::SetScale(0);
  button.OnPointerDown({});
  EXPECT_TRUE(sound.IsPlayingSound("click"));
  EXPECT_TRUE(button.myAnimator->IsIn("pulse"));
  button.OnPointerClick({});
  Wait(0.4);
  // Still within the half second, so this click is dropped by the guard.
  button.OnPointerClick({});
  EXPECT_EQ(immediate, 1);
  EXPECT_EQ(delayed, 0);
  Wait(0.15);
  EXPECT_EQ(delayed, 1);

  button.allow_dobleClick_click = true;
  button.OnPointerClick({});
  button.OnPointerClick({});
  Wait(0.55);
  // With double clicks allowed both count, on top of the one before.
  EXPECT_EQ(delayed, 3);
}

TEST_F(TButtonTest, AListenerAddedAtRunTimeIsNotEnoughForADelayedEvent) {
  // The fixture's click listeners are added while the button is being built; this one comes later,
  // so no delayed event starts and the animator keeps its speed.
  button.OnPointerUp_Event.Add([this] { ++delayed; });
  button.OnPointerUp({});
  Wait(1);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(button.myAnimator->speed, 1);
}

TEST_F(TButtonTest, TheAnimatorGetsItsOwnSpeedBackAfterATap) {
  button.OnPointerDown({});
  button.OnPointerUp({});
  button.OnPointerClick({});
  EXPECT_EQ(button.myAnimator->speed, 4);
  Wait(0.6);
  EXPECT_EQ(button.myAnimator->speed, 1);

  button.OnPointerDown({});
  // Hiding the button mid-tap must give the speed back at once, as the pulse will not reach its
  // end.
  button.node().SetActive(false);
  EXPECT_EQ(button.myAnimator->speed, 1);
}

TEST_F(TButtonTest, HidingItDropsThePendingClickAndItsGuard) {
  button.OnPointerClick({});
  button.node().SetActive(false).SetActive(true);
  // A guard left set would block clicks after the button is shown again.
  EXPECT_FALSE(button.GetLaunched(clickType::Click));
  Wait(1);
  EXPECT_EQ(delayed, 0);
}

TEST_F(TButtonTest, ADisabledButtonRefusesAndFiresNothing) {
  button.Animate_Disabled = button.sound_disabled = button.use_Advanced = true;
  button.sound_delay_disabled = 0.1f;
  button.color_disabled = kBlack;
  button.SetInteractable(false);
  EXPECT_EQ(button.myImage->GetColor(), kBlack);

  button.OnPointerClick({});
  // The refusal comes with the press, not with the click.
  EXPECT_TRUE(button.myAnimator->IsIn("idle"));
  button.OnPointerDown({});
  EXPECT_TRUE(button.myAnimator->IsIn("shake"));
  // The sound is held back by its delay of 0.1 seconds.
  EXPECT_FALSE(sound.IsPlayingSound("noclick"));
  Wait(0.2);
  EXPECT_TRUE(sound.IsPlayingSound("noclick"));
  Wait(1);
  EXPECT_EQ(immediate + delayed, 0);
}

}  // namespace
}  // namespace quillet
