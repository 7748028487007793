/*
 * Checks that reminders are scheduled when the player leaves, cancelled on return and paid once
 * when clicked, and how the permission question and the reward popup behave. RemindWith puts a
 * single reminder into the remote record before the game starts, and StartFromAClick then starts
 * the game as if that reminder had been tapped a day later. Moving the clock stands for the time
 * away, and the journal's schedule and display calls show what the device was told to do.
 */
#include <set>

#include "meta/DailyGift/DailyGiftManager.h"
#include "platform/engine/Resources.h"
#include "services/Notifications/NotificationController.h"
#include "services/Notifications/NotificationRCConfig.h"
#include "services/Notifications/NotificationsPopUp.h"
#include "support/RewardTest.h"

namespace quillet {
namespace {

using namespace testing;

constexpr double kDay = 24 * 3600;

class NotificationsTest : public RewardTest {
 protected:
  // A reminder of that template a day after leaving. Its identifier is ten times the number.
  void RemindWith(int number) {
    const Json entry =
        Json::Object({{"hours", 24}, {"not", "Notification_" + std::to_string(number)}});
    // With no sets, the entry can only mean the template it names, so the identifier is known
    // beforehand.
    SetRemote("NOTIFICATIONS",
              Json::Object({{"schedule", Json::Array({entry})}, {"sets", Json::Array()}}));
  }
  // Quits first because the click is a launch option, and needs options.now to hold a time
  // already. The identifier is cleared afterwards, so that a later restart is an ordinary one.
  void StartFromAClick(int id) {
    Quit();
    options.now = options.now->AddSeconds(kDay);
    options.notification = id;
    Start();
    options.notification.reset();
  }
};

TEST_F(NotificationsTest, ASetDealsAllItsKeysBeforeRepeatingOne) {
  StartAtLevel(3);
  NotificationRCConfig config;
  config.SetDefaultSets();
  // Six entries give five reminders, as "none" matches no template. The first three draws from set
  // "i" deal 1, 2 and 3, and Notification_6 is named directly.
  config.schedule = {{2, "i"}, {24, "i"}, {48, "i"}, {72, "i"}, {5, "Notification_6"}, {5, "none"}};
  const auto resolved =
      config.ResolveNotifications((*NotificationController::mySettings)->NotificationDic);
  ASSERT_THAT(resolved, SizeIs(5));
  EXPECT_TRUE(std::ranges::is_sorted(resolved, {}, &NotificationParameters::id));
  std::set<int> firstRound;
  for (const NotificationParameters& reminder : resolved) {
    // The 72-hour reminder is the fourth draw from three keys and has to repeat one. Counting it
    // could hide a repeat among the first three.
    if (reminder.HoursToWait != 72) firstRound.insert(reminder.id);
  }
  EXPECT_THAT(firstRound, ElementsAre(1, 2, 3, 6));
}

TEST_F(NotificationsTest, LeavingSchedulesThemAndReturningCancelsThem) {
  StartAtLevel(3);
  driver->SetFocused(false);
  Wait(5);
  const std::vector<int> scheduled = Player().ScheduledNotificationIDs;
  ASSERT_THAT(scheduled, SizeIs(3));
  // A reminder that has not been displayed yet cannot be clicked.
  EXPECT_THROW(driver->ClickNotification(scheduled[0]), DriverError);
  driver->MoveClock(kDay);
  Frames();
  EXPECT_THAT(Calls("notifications", "display"), SizeIs(1));

  driver->SetFocused(true);
  EXPECT_THAT(Player().ScheduledNotificationIDs, IsEmpty());
  ASSERT_TRUE(TapThrough(Driver::Playable));
  Tap("Settings");
  Wait(1);
  ASSERT_TRUE(TapThrough([] { return CanTap("Notifications"); }));
  Tap("Notifications");
  driver->SetFocused(false);
  // Nine days would bring out all three reminders if they had been scheduled again. The journal
  // was not cleared, so the one display is still that of the first day.
  driver->MoveClock(9 * kDay);
  Frames();
  EXPECT_THAT(Calls("notifications", "display"), SizeIs(1));
}

TEST_F(NotificationsTest, EachClickPaysOnceThoughItsIdentifierRepeats) {
  RemindWith(2);
  StartWithCoins(0);
  for (int coins : {50, 100}) {
    driver->SetFocused(false);
    driver->MoveClock(kDay);
    driver->ClickNotification(20);
    ASSERT_TRUE(TapThrough(Driver::Playable));
    // Leaving and coming back without a click must not pay for the last click again.
    driver->SetFocused(false);
    driver->SetFocused(true);
    EXPECT_EQ(Owned("Money"), coins);
    ASSERT_TRUE(TapThrough(Driver::Playable));
  }
}

TEST_F(NotificationsTest, AClickThatStartsTheGameNeverBlocksTheLevel) {
  SetRemote("DAILYGIFT_DATA_23", Json::Object({{"dailyGifts", "1w"}}));
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE(number);
    RemindWith(number);
    // Starting from zero makes the balance tell what this click paid: 50 for templates 2 and 6,
    // nothing for 1 and 3.
    StartWithCoins(0);
    StartFromAClick(number * 10);
    ReachLevel();
    EXPECT_TRUE(TapThrough(Driver::Playable));
    if (number != 4 && number != 5) {  // the wheel and the hints may pay coins by chance
      EXPECT_EQ(Owned("Money"), number == 2 || number == 6 ? 50 : 0);
    }
  }
}

TEST_F(NotificationsTest, ThePermissionIsAskedOnceAtTheFourthStart) {
  options.settings.notificationsAllowed = false;
  StartAtLevel(3);
  // StartAtLevel was the first start, so the loop counts from 2. The setting stays off through the
  // third, and the fifth shows that the agreement lasts.
  for (int start = 2; start <= 5; ++start) {
    Restart();
    if (start == 4) {
      ASSERT_TRUE(WaitForPopUp("NotificationPermission"));
      Tap("Button0");
    }
    ReachLevel();
    EXPECT_EQ(Player().Settings.UseNotifications, start >= 4);
  }
}

TEST_F(NotificationsTest, AfterTwoRefusalsTheSwitchPointsToTheDevicesSettings) {
  options.settings.notificationsAllowed = false;
  // A stored count of -9 must act as zero. Taken as it stands, two refusals would make it -7, and
  // the third attempt would ask again instead of showing the toast.
  dataFolder.Write("notifications.json", R"({"granted": false, "refusals": -9, "pending": []})");
  StartAtLevel(3);
  for (int attempt = 1; attempt <= 3; ++attempt) {
    // Starts empty, so a callback that does not run fails the check instead of passing for a
    // refusal.
    std::optional<bool> answer;
    NotificationController::NotificationSettingChanged(true, [&](bool on) { answer = on; });
    Wait(1);
    if (attempt < 3) Tap("Button1");
    Wait(1);
    EXPECT_THAT(answer, Optional(false));
    // Integer division gives 0, 0 and 1: the toast comes with the third attempt, which opens no
    // question.
    EXPECT_THAT(Calls("device", "toast"), SizeIs(attempt / 3));
  }
}

TEST_F(NotificationsTest, WithoutTheirSettingsTheGameStillStarts) {
  prepare = [] { Resources::Provide<NotificationSettings>("NotificatonSettings", nullptr); };
  StartAtLevel(3);
  driver->SetFocused(false);
  EXPECT_THAT(ReportedErrors(), Contains("Notification Controller has NO SETTINGS"));
  EXPECT_THAT(Calls("notifications", "schedule"), IsEmpty());
}

TEST_F(NotificationsTest, TheRewardPopUpPaysOnce) {
  StartWithCoins(0);
  PopUp::ShowAdvancedPopUp(NotificationsPopUp::kName);
  Wait(1);
  Shots("notification-reward");
  Tap("Claim");
  // Claims a second time while the popup is still closing; paying again would make 100.
  FindComponent<NotificationsPopUp>()->ClaimReward();
  ASSERT_TRUE(WaitUntilClosed(NotificationsPopUp::kName));
  EXPECT_EQ(Owned("Money"), 50);
}

TEST_F(NotificationsTest, ForTheDailyGiftThePopUpGivesItOnlyWhenItIsReady) {
  StartWithCoins(0);
  // TYPE belongs to the class and not to one popup, so it holds for both rounds below.
  NotificationsPopUp::TYPE = NotificationsPopUp::kDailyGift;
  DailyGiftManager_Template& gifts = *DailyGiftManager::i();
  int given = 0;
  gifts.OnGiftRecieved.Add([&given](const DailyGift&) { ++given; });
  for (const bool ready : {false, true}) {
    // A gift given just now is not ready again, one given four days ago is. The first claim must
    // therefore leave the count at 0.
    const TimeSpan since = TimeSpan::FromDays(ready ? 4 : 0);
    Profile::instance()->SetLastGivenGiftTime(TimedActivity::nowState() - since);
    Wait(6);  // for the clock's next check in a level
    ASSERT_EQ(gifts.isGiftReady(), ready);
    PopUp::ShowAdvancedPopUp(NotificationsPopUp::kName);
    Wait(1);
    Tap("Claim");
    ASSERT_TRUE(WaitUntilClosed(NotificationsPopUp::kName));
    EXPECT_EQ(given, ready ? 1 : 0);
  }
  EXPECT_FALSE(gifts.isGiftReady());
  EXPECT_EQ(Owned("Money"), 10);  // the first day's gift, and no free coins
}

}  // namespace
}  // namespace quillet
