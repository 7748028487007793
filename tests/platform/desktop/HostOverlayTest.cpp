/*
 * Follows windows, dialogs and toasts of the host overlay through frames, and records in one list
 * both the application's focus and pause events and the players' answers. The order of that list
 * is the main thing checked.
 */
#include "platform/desktop/HostOverlay.h"

#include "platform/engine/Application.h"
#include "platform/ui/Input.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

using testing::ElementsAre;

class HostOverlayTest : public EngineTest {
 protected:
  HostOverlayTest() {
    Application::OnFocus().Add([this](bool on) { heard.emplace_back(on ? "focus" : "blur"); });
    Application::OnPause().Add([this](bool on) { heard.emplace_back(on ? "pause" : "resume"); });
  }
  HostOverlay::Answer Note() {
    return [this](int choice) { heard.push_back(std::to_string(choice)); };
  }

  HostOverlay& overlay = Service<HostOverlay>();
  std::vector<std::string> heard;
};

TEST_F(HostOverlayTest, AnAdIsLikeLeavingTheAppAndADialogWaitsForIt) {
  HostOverlay::Answer closeAd;
  const auto window = [&](Node& parent, HostOverlay::Answer close) -> Node& {
    // Kept outside the window so that the test can close the ad when it likes, even twice.
    closeAd = std::move(close);
    return parent.AddChild("Picture");
  };
  overlay.Show({"Ad", window, /*pausesGame=*/true, [] { return false; }}, Note());
  overlay.ShowDialog({.name = "Alert"}, Note());
  EXPECT_TRUE(heard.empty());

  Frames();
  // None of these three may reach the game or close the ad while it is open.
  overlay.SetFocused(true);
  overlay.SetMinimised(false);
  overlay.PressBackKey();
  EXPECT_THAT(overlay.OpenWindows(), ElementsAre("Ad"));

  closeAd(7);
  Frames();
  // A second answer is ignored: 8 never appears in the list.
  closeAd(8);
  EXPECT_THAT(overlay.OpenWindows(), ElementsAre("Alert"));
  overlay.PressBackKey();
  Frames();
  EXPECT_FALSE(Input::BackKeyPressed());
  // The ad gives blur and pause, then resume, focus and its 7. The dialog blurs without pausing,
  // and the back key answers it with -1.
  EXPECT_THAT(heard, ElementsAre("blur", "pause", "resume", "focus", "7", "blur", "focus", "-1"));
}

TEST_F(HostOverlayTest, AToastReplacesTheLastAndGoesByItself) {
  overlay.looks.toast = [](Node& parent, const std::string& text) -> Node& {
    return parent.AddChild(text);
  };
  overlay.ShowToast("first", 1);
  overlay.ShowToast("second", 2);
  // Past the first toast's 1 s but within the second's 2 s; the next wait brings it to 2.5 s.
  Wait(1.5);
  ASSERT_EQ(Scenes::Host().ChildCount(), 1u);
  EXPECT_EQ(Scenes::Host().Child(0).Name(), "second");
  Wait(1);
  EXPECT_EQ(Scenes::Host().ChildCount(), 0u);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace quillet
