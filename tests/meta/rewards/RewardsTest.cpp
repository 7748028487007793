/*
 * Follows rewards from their text form to the player's purse: parsing first, then chests, video
 * offers, the reward panel and the multiplier buttons. The flow tests start a level, usually with
 * no coins, open an offer, tap through it and compare what is owned with what is shown. Booking
 * and showing are checked apart, because a chest books its rewards before the counters display
 * them. Videos run against simulated ad settings, and a paused application is the sign that one is
 * playing.
 */
#include "Ads/Modules/Rewardeds/SmartRewardedVideo.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/events/ControllerEvents.h"
#include "menus/tutorials/Tutorial.h"
#include "meta/rewards/AdButton.h"
#include "meta/rewards/ChestPopUp.h"
#include "meta/rewards/CurrencyAdsPopUp.h"
#include "meta/rewards/PopUpReward_Slate.h"
#include "meta/rewards/RewardButton.h"
#include "meta/rewards/RewardPanel.h"
#include "meta/rewards/RewardSlateView.h"
#include "platform/desktop/HostSettings.h"
#include "screens/kit/Kit.h"
#include "screens/rewards/RewardScreens.h"
#include "support/FoundationTest.h"
#include "support/RewardTest.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

using namespace testing;
using R = RewardData;
using RewardType = SmartRewardedVideo::RewardType;

using RewardDataTest = FoundationTest;

TEST_F(RewardDataTest, TheTextFormsAreRead) {
  // In the letter form the number before the letter is the amount and the one after it the second
  // argument: 5h10 is 5 hints with 10. In the semicolon form the position picks the kind: first
  // coins, second hints, fourth rockets, eighth wands. Zeros and blanks are skipped, and a ninth
  // value is dropped without a report.
  const struct {
    const char* text;
    std::vector<R> rewards;
    // The ending of the report expected for the text. Only the first report's wording is compared,
    // though their number is checked too.
    std::vector<const char*> reports;
  } cases[] = {
      {"", {}},
      {"0", {}},
      {"50", {R::GetCoinsRewards(50)}},
      {"5h10", {R::GetHintRewards(5, 10)}},
      {"h3", {R::GetHintRewards(3)}, {"(2)"}},
      {"120o", {R::GetBoosterRewards(120)}},
      {"1d", {R::GetDiscountRewards()}},
      {"100;2;0;1;;;;4;9",
       {R::GetCoinsRewards(100), R::GetHintRewards(2), R::GetRocketRewards(1),
        R::GetWandRewards(4)}},
      {"5;h", {R::GetCoinsRewards(5)}, {"(1)"}},
      {"5c3h", {R::GetCoinsRewards(5, 0)}, {"(3)"}},
      {"1y2y3", {R::GetBullseyeRewards(1, 2)}, {"first ones!"}},
      {"x", {R::GetCoinsRewards(0)}, {"(4)"}},
  };
  for (const auto& [text, rewards, reports] : cases) {
    SCOPED_TRACE(text);
    // Reports gather over the whole test, so those of the text before would otherwise be counted
    // here.
    journal.clear();
    EXPECT_EQ(R::Deserialize_Rewards(text), rewards);
    ASSERT_THAT(ReportedErrors(), SizeIs(reports.size()));
    if (!reports.empty()) {
      EXPECT_THAT(ReportedErrors()[0], EndsWith(reports[0]));
    }
  }
  // The amounts are minutes: 125 reads as 2:05, while 119, one minute short of two hours, reads as
  // 2h.
  for (const auto& [minutes, text] : {std::pair{125, "2:05"}, {60, "1h"}, {119, "2h"}}) {
    EXPECT_EQ(RewardSlateView::AmountText(R::GetBoosterRewards(minutes)), text);
  }
}

using RewardsTest = RewardTest;

TEST_F(RewardsTest, TheStarterKitIsBookedAtOnceAndCountedWhenItsChestCloses) {
  StartFrom(2, [](Profile& profile) {
    profile.Progression().Starter_Kit_Gotten = false;
    profile.TutorialsCompleted().clear();
    profile.Settings.ChosenLanguage = Language::German;
  });
  ASSERT_TRUE(WaitForPopUp("ChestPopUp"));
  // The chest is still shut, yet the profile already holds its rewards.
  EXPECT_EQ(Owned("Money"), 200);
  EXPECT_EQ(Owned("Hint"), 3);
  Wait(2);
  Shots("chest-shut");
  // The hint button's badge counts the kit's three hints only once they are handed over.
  EXPECT_THAT(Texts(), Not(Contains("3")));
  // Back must not dismiss a shut chest: the Open button is still there to tap afterwards.
  driver->Back();
  Tap("Open");
  driver->Tap("Chest");
  Wait(1);
  Shots("chest-open");
  // Contains compares whole texts, so the chest's +200 does not pass for the counter's 200. The
  // plain numbers would mean that the counters had moved too early.
  EXPECT_THAT(Texts(),
              AllOf(IsSupersetOf({"+200", "+3"}), Not(Contains("200")), Not(Contains("3"))));
  ASSERT_TRUE(WaitUntilClosed("ChestPopUp"));
  // Its coins fly to the counter, which counts them as they land.
  const ParticleManager* coins = ParticleManager::GetInstance("coins");
  ASSERT_NE(coins, nullptr);
  bool flew = false;
  // The coins may take a few frames to set off after the chest closes. The loop allows ten and
  // stops at the first flight, before the wait below can outlast it.
  for (int frame = 0; frame < 10 && !flew; ++frame) {
    flew = coins->isPlaying();
    Frames();
  }
  EXPECT_TRUE(flew);
  EXPECT_THAT(Texts(), Not(Contains("200"))) << "counted before the coins have landed";
  // They land before the level goes on to its tutorial, which would dim the counter under them.
  ASSERT_TRUE(WaitUntil(Tutorial::IsAnyTutorialActive));
  EXPECT_FALSE(coins->isPlaying());
  EXPECT_THAT(Texts(), Contains("200"));
  ReachLevel();
  Wait(1.5);
  EXPECT_THAT(Texts(), IsSupersetOf({"200", "3"}));
  EXPECT_FALSE(Flow().NoAndroidBack);
}

TEST_F(RewardsTest, AnEmptyStarterKitDoesNotBlockTheLevel) {
  // A reward text of 0 parses to an empty list, so the chest is asked to open with nothing in it.
  // It reports that and must not leave the back key disabled.
  SetRemote("PROGRESION_23", Json::Object({{"PROGLVL_STARTER_KIT_REWARD", "0"}}));
  StartAtLevel(2, [](Profile& profile) { profile.Progression().Starter_Kit_Gotten = false; });
  EXPECT_THAT(ReportedErrors(), Contains("ChestPopup: Amount of Data is 0!"));
  EXPECT_FALSE(Flow().NoAndroidBack);
}

TEST_F(RewardsTest, ASecondChestTakesOverAndShowsFiveRewardsButBooksAll) {
  StartWithCoins(0);
  int closings = 0;
  GEvent_ChestPopUp_Closed::RegisterListener([&] { ++closings; });
  ChestPopUp::SetChest_Normal({R::GetCoinsRewards(1)},
                              {.instant = true, .handleAndroidBack = true});
  Wait(1);
  // Six kinds of reward, of which the chest shows five: the 6 wands are left out of the picture
  // but still booked. The unknown title key falls back to REWARD.
  ChestPopUp::SetChest_Normal(R::Deserialize_Rewards("10;2;3;4;5;0;0;6"),
                              {.Title_Key = "missing", .fullScreen = true, .instant = true});
  Wait(2);
  Shot("chest-five");
  EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"REWARD", "+10", "+5"}), Not(Contains("+6"))));
  ASSERT_TRUE(WaitUntilClosed("ChestPopUp"));
  // The replaced chest keeps its coin: 1 + 10. Yet the two chests together announce a single
  // closing.
  EXPECT_EQ(Owned("Money"), 11);
  EXPECT_EQ(Owned("Wand"), 6);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(Flow().NoAndroidBack);
}

TEST_F(RewardsTest, ARewardWithoutAPictureIsLeftOutOfTheChestButBooked) {
  StartWithCoins(0);
  // StartWithCoins sets the coins, not the hints, so the gain in hints is measured from what is
  // there.
  const int hints = Owned("Hint");
  R unpictured = R::GetHintRewards(2);
  unpictured.Sprite_Key = "Nothing";
  ChestPopUp::SetChest_Normal({unpictured, R::GetCoinsRewards(7)}, {.instant = true});
  Wait(2);
  EXPECT_THAT(Texts(), Contains("+7"));
  EXPECT_THAT(FindComponents<PopUpReward_Slate>(), SizeIs(1));
  EXPECT_THAT(ReportedErrors(),
              Contains("PopUpReward_Slate: Cannot Find Sprite for Reward: Nothing"));
  ASSERT_TRUE(WaitUntilClosed("ChestPopUp"));
  EXPECT_EQ(Owned("Hint"), hints + 2);
  EXPECT_EQ(Owned("Money"), 7);
}

TEST_F(RewardsTest, AnOfferThatWasClosedDoesNotPayForALaterVideo) {
  StartWithCoins(0);
  CurrencyAdsPopUp::Open(CurrencyAdsPopUp::HINT);
  Wait(1);
  Shots("coins-for-video");
  driver->Back();
  ASSERT_TRUE(WaitUntilClosed("CurrencyAds"));

  Tap("Coins");
  Wait(1.2);
  Tap("WatchForCoins");
  WatchVideo();
  const int paid = Owned("Money");
  // Either amount is right for this video. The one paid is kept, so that the next check can
  // measure the 50 of the second offer on top of it. A sum of two payments here would mean that
  // the closed offer had also answered.
  EXPECT_THAT(paid, AnyOf(50, 75));
  ASSERT_TRUE(WaitUntilClosed("ChestPopUp"));

  CurrencyAdsPopUp::Open(CurrencyAdsPopUp::MARKET);
  Tap("WatchVideo");
  WatchVideo();
  ASSERT_TRUE(WaitUntilClosed("CurrencyAds"));
  EXPECT_EQ(Owned("Money"), paid + 50);
}

TEST_F(RewardsTest, WithoutAVideoTheOfferComesBackToLife) {
  options.settings.Set("ads.outcome", "no_fill");
  StartWithCoins(0);
  CurrencyAdsPopUp::Open(CurrencyAdsPopUp::HINT);
  Tap("WatchVideo");
  // Gives the failed attempt time to end, after which the offer can be tapped again. Claim then
  // closes it without paying, since no video was seen.
  Wait(5);
  Tap("Claim");
  ASSERT_TRUE(WaitUntilClosed("CurrencyAds"));
  EXPECT_EQ(Owned("Money"), 0);
}

TEST_F(RewardsTest, OfflineOrLeftEarlyAVideoPaysNothingAndCanBeTriedAgain) {
  // Past the first videos, which are interstitials that pay however they end.
  StartAtLevel(5, [](Profile& profile) {
    profile.Currency["Money"] = 0;
    profile.amountOfRewardedsSeen = 100;
  });
  Wait(2);
  CurrencyAdsPopUp::Open(CurrencyAdsPopUp::HINT);
  Wait(1);
  // Tapped twice while offline: each tap has to bring the notice again, which shows that the first
  // did not leave the button dead.
  Settings().online = false;
  Tap("WatchVideo");
  Wait(0.5);
  Tap("WatchVideo");
  Wait(0.5);
  const Json noNetwork = Json::Object({{"text", Localization::Translate("<NO_NETWORK>")}});
  EXPECT_THAT(Calls("device", "toast"), ElementsAre(noNetwork, noNetwork));
  EXPECT_FALSE(Application::Paused());

  Settings().online = true;
  Tap("WatchVideo");
  ASSERT_TRUE(WaitUntil(Application::Paused));
  // Back while the video runs ends it early. The application resumes, nothing is paid, and the
  // same button then starts a video that does pay.
  driver->Back();  // before the video pays
  ASSERT_TRUE(WaitUntil([] { return !Application::Paused(); }));
  Wait(1);
  EXPECT_EQ(Owned("Money"), 0);
  Tap("WatchVideo");
  WatchVideo();
  ASSERT_TRUE(WaitUntilClosed("CurrencyAds"));
  EXPECT_EQ(Owned("Money"), AdButton::RewardedAmount_Normal());
}

TEST_F(RewardsTest, AHighTierVideoPaysMoreThroughTheShopThanThroughThePopUp) {
  SetRemote("ADS", Json::Parse(R"({"THRLVL_INITIAL_INTERSTITIAL": 1000, "TIME_WITHOUT_AD": 0,
      "TIME_WITHOUT_AD_FIRST": 0, "TIME_WITHOUT_AD_HITIER_FIRST": 0, "intCheckDic": {},
      "smartVideoRewarded": {"rewardedHiTierActive": true}})"));
  StartAtLevel(5, [](Profile& profile) {
    profile.Currency["Money"] = 0;
    profile.amountOfRewardedsSeen = 100;
  });
  // Asks for a high-tier video and waits until it is the selected type. Called before each of the
  // two offers, since the first video is used up by the shop.
  const auto hiTierIsOffered = [this] {
    SmartRewardedVideo::LoadHiTierRewarded();
    return WaitUntil([] { return SmartRewardedVideo::SelectedType() == RewardType::HiTier; });
  };
  ASSERT_TRUE(hiTierIsOffered());
  const int hiTier = AdButton::RewardedAmount_HiTier();
  Tap("Coins");
  Wait(1.2);
  EXPECT_THAT(Texts(), Contains("+" + std::to_string(hiTier)));
  Tap("WatchForCoins");
  WatchVideo();
  ASSERT_TRUE(WaitUntilClosed("ChestPopUp"));
  EXPECT_EQ(Owned("Money"), hiTier);

  ASSERT_TRUE(hiTierIsOffered());
  CurrencyAdsPopUp::Open(CurrencyAdsPopUp::MARKET);
  Tap("WatchVideo");
  WatchVideo();
  ASSERT_TRUE(WaitUntilClosed("CurrencyAds"));
  // A high-tier video was selected here as well, but the popup adds the normal amount to what the
  // shop paid.
  EXPECT_EQ(Owned("Money"), hiTier + AdButton::RewardedAmount_Normal());
}

TEST_F(RewardsTest, APanelAnswersItsOwnerHoweverItWasFilled) {
  StartWithCoins(0);
  CurrencyAdsPopUp::Open(CurrencyAdsPopUp::HINT);
  Wait(1);
  RewardPanel& panel = *FindComponent<RewardPanel>();
  std::vector<std::pair<int, bool>> answers;
  // Filling the panel again replaces the popup's own callback, so Claim neither pays nor closes
  // the popup, and the reference stays good for the second round. The unknown picture is reported
  // but does not stop the panel from working.
  panel.Initialize(
      10, 30, [&](int amount, bool watched) { answers.emplace_back(amount, watched); }, "Nothing",
      "Test");
  EXPECT_THAT(ReportedErrors(),
              Contains("RewardPanel => No se encuentra el valor de Nothing en el imageDictionary"));
  EXPECT_TRUE(panel.Normal_Claim_GO->ActiveSelf());
  Tap("Claim");
  // A record that pays no more for a video turns the plain button to its other face.
  panel.Initialize(
      R::GetCoinsRewards(10),
      [&](const R& reward, bool watched) { answers.emplace_back(reward.Amount, watched); }, "Test",
      nullptr);
  EXPECT_TRUE(panel.Normal_Continue_GO->ActiveSelf());
  Wait(1);  // for the button's press to play out
  Tap("Claim");
  // Both ways of filling the panel answer with the plain 10 and no video watched. The coins stay
  // at 0 because paying is left to the owner.
  EXPECT_THAT(answers, ElementsAre(Pair(10, false), Pair(10, false)));
  EXPECT_EQ(Owned("Money"), 0);
}

TEST_F(RewardsTest, AVideoThatLoadsWhileThePlayerWaitsPaysOnce) {
  options.settings.Set("ads.outcome", "no_fill");
  StartWithCoins(0);
  Tap("Coins");
  Wait(1.2);
  // Changed after the shop has opened without a video and just before the tap, so the player is
  // waiting when one becomes available. The application is not paused yet, as nothing plays.
  Settings().Set("ads.outcome", "fill");
  Tap("WatchForCoins");
  EXPECT_FALSE(Application::Paused());
  WatchVideo();
  // Leaves time for a second payment to arrive, which would push the sum past both accepted
  // amounts.
  Wait(6);
  EXPECT_THAT(Owned("Money"), AnyOf(50, 75));
}

TEST_F(RewardsTest, EachRefusalRaisesTheMultiplierAndAVideoResetsIt) {
  StartWithCoins(0);
  // The buttons are built before the first event is fired, since they have to be there to hear it.
  // The same ones serve all three offers.
  Instantiate(BuildRewardButtons, kit::ScreenCanvas(Scenes::Active(), "Offer", Layer::kChest));
  std::vector<RewardButtonType> finished;
  const auto offer = [&](const char* multiplied) {
    const auto note = [&](RewardButtonType how) { finished.push_back(how); };
    GEvent_Reward_Show{
        .infoReward = {.reward = 25, .onFinish = note, .rewardAnimated = true, .animatedBtn = true}}
        .FireEvent();
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains(multiplied));
  };
  // With a reward of 25 the multiplier starts at four, giving 100. Refusing raises it to six,
  // giving 150, and the watched video brings it back to four.
  offer("100");
  Shot("reward-buttons");
  Tap("TakeCoins");
  Wait(3);
  offer("150");
  Tap("MultiplyCoins");
  WatchVideo();
  Wait(3);
  offer("100");
  // 25 taken plainly, then 150 for the video. The third offer is shown but not answered, so it
  // adds neither coins nor an entry to the list.
  EXPECT_EQ(Owned("Money"), 175);
  EXPECT_THAT(finished, ElementsAre(RewardButtonType::NoReward, RewardButtonType::Reward));
}

TEST_F(RewardsTest, ASingleButtonOfferPaysNothingItselfAndTellsItsOwner) {
  StartWithCoins(0);
  Instantiate(BuildRewardButtons, kit::ScreenCanvas(Scenes::Active(), "Offer", Layer::kChest));
  std::vector<int> clicks;
  GEvent_Reward_Show{.infoReward = {.reward = 25,
                                    .onClick = [&](int amount) { clicks.push_back(amount); },
                                    .singleButton = true,
                                    .singleBtnText = "<CONTINUE>"}}
      .FireEvent();
  Wait(0.5);
  EXPECT_THAT(Texts(), AllOf(Contains(Localization::Translate("<CONTINUE>")), Not(Contains("25")),
                             Not(Contains(HasSubstr("X4")))));
  // The single button is the one that otherwise multiplies; the plain one is hidden. Its tap
  // starts no video, and it goes away once used.
  EXPECT_FALSE(CanTap("TakeCoins"));
  Tap("MultiplyCoins");
  Wait(1);
  EXPECT_FALSE(CanTap("MultiplyCoins"));
  // The owner is told 0, not the 25 of the offer, because the button itself has paid nothing.
  EXPECT_THAT(clicks, ElementsAre(0));
  EXPECT_EQ(Owned("Money"), 0);
  EXPECT_FALSE(Application::Paused());
}

}  // namespace
}  // namespace quillet
