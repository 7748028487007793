// What a level shows and gives before it is played, and after it is won.
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/events/ServiceEvents.h"
#include "foundation/time/TimeSystem.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/streak/StreakManager.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "services/Notifications/NotificationClickBehaviour.h"
#include "support/LevelTest.h"
#include "ui/PopUps/PopUp.h"
#include "ui/toolkit/FadeCanvas.h"

namespace quillet {
namespace {

using testing::ElementsAre;

// Follows the popups that come up while a test taps its way from one state to the next, so that a
// test can compare their names and order with a list.
class LevelRewardsTest : public LevelTest {
 protected:
  // Taps through until the condition holds, and answers the popups met on the way, in order.
  std::vector<std::string> PopUpsUntil(const std::function<bool()>& condition) {
    // Holds each name once, in the order of first sight. A popup that stays open over many looks
    // is not repeated, and neither is one that comes back later.
    std::vector<std::string> met;
    // EXPECT rather than ASSERT, because a fatal GoogleTest assertion cannot be used in a function
    // that returns a value. If the wait fails, the popups met so far are still returned.
    EXPECT_TRUE(TapThrough([&] {
      for (const std::string& popUp : Driver::Popups()) {
        if (std::ranges::count(met, popUp) == 0) met.push_back(popUp);
      }
      return condition();
    }));
    return met;
  }
  std::vector<std::string> PopUpsBeforeLevel(int level) {
    // The level's number alone would end the wait too early; Initialized also lets the popups
    // shown at the start of that level be seen.
    return PopUpsUntil(
        [level] { return GameController::Initialized && Session().Parameters().ID == level; });
  }
};

TEST_F(LevelRewardsTest, TheStarterKitPutsTheDailyGiftOffUntilTheNextLevel) {
  StartFrom(3, [](Profile& profile) {
    // Both gifts are due at once: the kit has not been given, and the last daily gift was four
    // days ago.
    profile.Progression().Starter_Kit_Gotten = false;
    profile.SetLastGivenGiftTime(TimeSystem::CreateFakeGMTTime() - TimeSpan::FromDays(4));
  });
  EXPECT_THAT(PopUpsBeforeLevel(3), ElementsAre("ChestPopUp"));
  EXPECT_EQ(CurrencyManager::Owned(CurrencyManager::MONEY), 200);
  FindAllWords();
  EXPECT_THAT(PopUpsBeforeLevel(4), testing::Contains("DailyGiftPopUp"));
}

// The kit comes with the next level, once the win popup has left onto the new board.
TEST_F(LevelRewardsTest, TheStarterKitComesAloneOntoTheNextBoard) {
  // Taken from the settings, so the test keeps to the level before the kit even if that number
  // changes.
  const int kitLevel = RemoteConfigManager::ProgressionSettings().PROGLVL_STARTER_KIT_LEVEL;
  StartAtLevel(kitLevel - 1,
               [](Profile& profile) { profile.Progression().Starter_Kit_Gotten = false; });
  FindAllWords();
  Tap("Continue");
  bool together = false;
  ASSERT_TRUE(WaitUntil([&together] {
    // Once true, this stays true, so even a short moment with both popups open is remembered until
    // the wait is over.
    together |= IsOpen("PopUpWin") && IsOpen("ChestPopUp");
    return IsOpen("ChestPopUp");
  }));
  EXPECT_FALSE(together);
  EXPECT_TRUE(GameController::i()->BoardShown());
}

TEST_F(LevelRewardsTest, TheStreaksBeesFlyFirstAndOnlyTheOthersLeaveTheStock) {
  PlayLevel(kFullestLevel - 1);
  // The streak and the stock are set after the previous level has started, and take effect when
  // the next one begins.
  StreakManager::SetCurrentStreak(1);
  Player().Progression().Unlock_Streak = true;
  Player().Currency["Bees"] = 4;
  std::vector<bool> free;
  GEvent_UI_BeeFired::RegisterListener([&](const auto& bee) { free.push_back(bee.WasFree); });
  FindAllWords();
  ASSERT_EQ(ReachLevel(), kFullestLevel);
  Wait(6);
  // A streak of 1 gives two free bees, and a third comes from the stock, which goes from 4 to 3.
  EXPECT_THAT(free, ElementsAre(true, true, false));
  EXPECT_EQ(ShownLetters(), 3);

  // Resuming the level must not send the bees again: there are still three letters on the board
  // and three bees in stock.
  Restart();
  ReachLevel();
  Wait(6);
  EXPECT_EQ(ShownLetters(), 3);
  EXPECT_EQ(CurrencyManager::Owned(CurrencyManager::BEES), 3);
}

TEST_F(LevelRewardsTest, ANewRankIsShownAndOnceItIsUnlockedThePrizeWheelFollows) {
  const auto winANewRank = [this] {
    // Worked out before the win, because the session moves on to the next level during the popups.
    const int next = Session().Parameters().ID + 1;
    Player().SetCurrentExp(20);
    FindAllWords();
    return PopUpsBeforeLevel(next);
  };
  StartAtLevel(2);
  EXPECT_THAT(winANewRank(), ElementsAre("PopUpWin", "PopUpNewLevel"));
  // With the wheel unlocked, the same win goes on to RoulettePopUp, and the prize from it is shown
  // in ChestPopUp.
  Player().Progression().Unlock_Roulette = true;
  EXPECT_THAT(winANewRank(),
              ElementsAre("PopUpWin", "PopUpNewLevel", "RoulettePopUp", "ChestPopUp"));
  // No experience is added by hand this time, so there is no new rank and neither the card nor the
  // wheel follows.
  FindAllWords();
  EXPECT_THAT(PopUpsBeforeLevel(5), ElementsAre("PopUpWin"));
}

// The pages to upload ahead are learnt from the cards while they are closed: what each draws once
// open, and what it sets as it opens, must be among them.
TEST_F(LevelRewardsTest, TheCardsAfterANewRankDrawOnlyFromThePagesLearntBeforeTheyOpen) {
  StartAtLevel(2);
  Player().Progression().Unlock_Roulette = true;
  const std::vector<std::string> cards{"PopUpWin", "PopUpNewLevel", "RoulettePopUp", "ChestPopUp"};
  // Gathered before the win, while the cards are still closed. Gathering them later would defeat
  // the comparison.
  std::map<std::string, std::set<const Texture*>> pages;
  for (const std::string& card : cards) {
    for (const Sprite* sprite : PopUp::SpritesOf(card)) {
      if (sprite) pages[card].insert(sprite->texture);
    }
  }
  // Collects the sprites of a card's images and of its particle systems, at any depth. It is
  // called again at each look, so sprites that are set as the card opens are caught too.
  const auto drawn = [](const Node& card) {
    std::vector<const Sprite*> sprites;
    for (const Ref<Image>& image : card.GetAllInChildren<Image>()) {
      sprites.push_back(image->GetSprite());
    }
    for (const Ref<ParticleSystem>& particles : card.GetAllInChildren<ParticleSystem>()) {
      sprites.push_back(particles->settings.sprite);
    }
    return sprites;
  };
  Player().SetCurrentExp(20);
  FindAllWords();
  std::set<std::string> seen;
  EXPECT_TRUE(TapThrough([&] {
    for (const auto& [card, node] : PopUp::OpenPopUpsAndNodes()) {
      if (!pages.contains(card)) continue;
      seen.insert(card);
      for (const Sprite* sprite : drawn(*node)) {
        // Backgrounds are exempt from the rule, and an image without a sprite draws from no page.
        if (!sprite || sprite->name.starts_with("backgrounds/")) continue;
        EXPECT_TRUE(pages[card].contains(sprite->texture)) << card << " draws " << sprite->name;
      }
    }
    return GameController::Initialized && Session().Parameters().ID == 3;
  }));
  // Shows that all four cards did open; a card that was never seen would have been checked for
  // nothing.
  EXPECT_THAT(seen, testing::UnorderedElementsAreArray(cards));
}

// Confetti bursts up towards the header and falls back. Near the top of its area it is faint, so
// that it seems to come from under the header: a cut along that line would show full-coloured
// pieces right under it.
TEST_F(LevelRewardsTest, TheRanksConfettiFadesNearTheHeaderRatherThanBeingCutThere) {
  // The distance is in the area's own units, the other value is the highest alpha allowed within
  // it.
  constexpr float kNearTop = 20, kFaint = 0.2f;
  options.size = {1920, 1080};
  StartAtLevel(2);
  Player().SetCurrentExp(20);
  FindAllWords();
  ASSERT_TRUE(WaitForPopUp(PopUp::WIN_ADV_POPUP));
  Wait(2);
  Tap("Continue");
  ASSERT_TRUE(WaitForPopUp(PopUp::LEVEL_UP_ADV_POPUP));
  int nearTop = 0;
  // Thirty looks, 0.1 seconds apart, follow the confetti for three seconds as it rises and falls.
  for (int look = 0; look < 30; ++look) {
    Wait(0.1);
    for (const Ref<ParticleSystem>& confetti : FindComponents<ParticleSystem>()) {
      const Node* area = confetti->node().Parent();
      if (!confetti->node().ActiveInHierarchy() || area->Name() != "ConfettiArea") continue;
      // Takes a vertex from the confetti's space through the world into the area's, so the
      // distance does not depend on how either is scaled or placed.
      const Affine toArea = area->ToWorld().Inverse() * confetti->node().ToWorld();
      const float top = area->LocalRect().Max().y;
      for (const Vertex& vertex : confetti->MeshToDraw(1).vertices) {
        const float below = top - toArea(vertex.position).y;
        // With the top at 400, a vertex at 385 is 15 below it and must be faint, while one at 370
        // is 30 below and is skipped. A vertex above the top gives a negative distance and is
        // checked as well.
        if (below > kNearTop) continue;
        ++nearTop;
        EXPECT_LE(vertex.color.a, kFaint) << below << " under the top";
      }
    }
  }
  EXPECT_GT(nearTop, 0) << "no confetti came near the header";
}

TEST_F(LevelRewardsTest, ANotificationsGiftLeadsBackToTheLevel) {
  using enum NotificationClickBehaviour;
  PlayLevel(6);
  for (const auto& [gift, popUp] : {std::pair{Coins, "ChestPopUp"},
                                    {OpenDailyGift, "DailyGiftPopUp"},
                                    {Roulette, "RoulettePopUp"}}) {
    bool finished = false;
    GEVent_Not_NotificationClicked{.specialBehaviour = gift,
                                   .NotificationActionFinished = [&] { finished = true; }}
        .FireEvent();
    // Waits for the callback, not just for the popup, so finished is still alive when it is set.
    // Other popups may come in between, hence Contains.
    EXPECT_THAT(PopUpsUntil([&] { return finished; }), testing::Contains(popUp));
    ASSERT_TRUE(TapThrough(Driver::Playable)) << popUp;
    // Being playable is not enough: the level's canvas must also have faded back in completely.
    EXPECT_EQ(GameController::i()->fCanvas->myCG->Alpha(), 1) << popUp;
  }
}

}  // namespace
}  // namespace quillet
