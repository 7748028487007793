/*
 * Flies coins from an emitter and checks their number, callbacks, sounds and end positions. The
 * emitter is found by its type and builds coins with BuildCoin as children of its own node, where
 * they stay as an inactive pool after landing. Tests either send whole batches through
 * AnimateCoins, or take one coin with GiveMeCoin and steer it directly. Callbacks write into
 * heard, so their order is tested as well as their number.
 */
#include "ui/toolkit/ParticleManager.h"

#include <gmock/gmock.h>

#include "foundation/Corvel/OstrelController.h"
#include "platform/media/Body2D.h"
#include "platform/ui/Image.h"
#include "screens/common/CommonTemplates.h"
#include "support/EngineTest.h"
#include "support/Sound.h"
#include "ui/SoundFrameWork/SoundSource.h"
#include "ui/toolkit/ParticleSystemInitializer.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using Mode = ParticleManager::AnimateCoinsSoundMode;

MoneyParticle& BuildCoin(Node& parent) {
  Node& node = parent.AddChild("Coin");
  node.Add<Body2D>();
  auto& coin = node.Add<MoneyParticle>();
  coin.myImage = node.Add<Image>();
  return coin;
}

ParticleManager& BuildEmitter(Node& parent) {
  auto& emitter = parent.AddChild("Emitter").Add<ParticleManager>();
  // The type is the key for GetInstance and is set after Add, so the emitter is built through
  // Instantiate rather than straight in the scene.
  emitter.type = "coins";
  emitter.force = 200;
  emitter.originalCoin = BuildCoin;
  return emitter;
}

class ParticleManagerTest : public EngineTest {
 protected:
  Action Note(std::string what) {
    return [this, what] { heard.push_back(what); };
  }

  ParticleManager& emitter = Instantiate(BuildEmitter, Scenes::Active());
  std::vector<std::string> heard;
};

TEST_F(ParticleManagerTest, LargerAmountsFlyOnlyAFewMoreCoins) {
  // An amount below zero still gives 2 coins, and 5000 gives no more than 49.
  const std::pair<int, int> cases[] = {{-4, 2},  {1, 3},    {3, 4},     {10, 6},
                                       {50, 12}, {100, 16}, {1000, 34}, {5000, 49}};
  for (const auto& [amount, coins] : cases) {
    EXPECT_EQ(ParticleManager::AmountOfCoins(amount), coins) << amount;
  }
  // The largest int shows that the sum does not overflow on the way to a usable count.
  EXPECT_LT(ParticleManager::AmountOfCoins(INT32_MAX), 200);
}

TEST_F(ParticleManagerTest, CoinsBurstArriveAndReturnToThePool) {
  EXPECT_EQ(ParticleManager::GetInstance("coins"), &emitter);
  EXPECT_EQ(ParticleManager::GetInstance("exp"), nullptr);
  const Vec2 target{2, 4};
  emitter.AnimateCoins({}, target, 3, "singlecoin", Note("first"), [&] {
    heard.push_back("last");
    // Started from inside the end callback, when the emitter must already accept a new batch. With
    // 0 coins the batch still reports its end, and it adds nothing to the pool of three.
    emitter.AnimateCoins({}, target, 0, "", {}, Note("chained"));
  });
  Wait(0.5);
  EXPECT_NE(emitter.node().Child(0).WorldPosition(), Vec2{});
  Wait(2);
  EXPECT_THAT(heard, ElementsAre("first", "last", "chained"));
  EXPECT_FALSE(emitter.isPlaying());
  ASSERT_EQ(emitter.node().ChildCount(), 3);
  for (Node* coin : emitter.node().Children()) {
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(coin->WorldPosition(), target);
  }
}

TEST_F(ParticleManagerTest, TheFirstOfTwoBatchesToEndRunsBothCallbacks) {
  emitter.AnimateCoins({}, {}, 1, "", {}, Note("one"));
  Wait(0.5);
  // The second batch starts while the first is in the air. Both end callbacks are held together
  // and cleared when run, so the later landing has none left to call.
  emitter.ForceAnimateCoins({}, {}, 1, "", {}, Note("two"));
  Wait(0.5);
  EXPECT_THAT(heard, ElementsAre("one", "two"));
  Wait(1);
  EXPECT_EQ(heard.size(), 2);
}

TEST_F(ParticleManagerTest, TheSoundModeDecidesHowManyCoinsClink) {
  SoundSystem& sound = StartSoundSystem({.NumberOfSoundChannels = 12});
  // Auto lets 5 coins all clink but thins 12 down to 4. The first half of 7 is rounded down to 3,
  // and Skip1 takes every other coin: three of 5.
  const std::tuple<Mode, int, int> cases[] = {{Mode::Auto, 12, 4},
                                              {Mode::Auto, 5, 5},
                                              {Mode::All, 7, 7},
                                              {Mode::FirstHalfCoins, 7, 3},
                                              {Mode::Skip1, 5, 3}};
  for (const auto& [mode, coins, clinks] : cases) {
    emitter.AnimateCoins({}, {}, coins, "WinGame", {}, {}, mode);
    // Clinks are counted as channels still in use, so the count comes before the sounds run out.
    // The longer wait below frees the channels for the next case.
    Wait(1.5);
    const auto channels = sound.node().GetAllInChildren<SoundSource>();
    EXPECT_EQ(std::ranges::count_if(channels, &SoundSource::InUse), clinks) << coins;
    Wait(3);
  }
}

TEST_F(ParticleManagerTest, AnInstantFlightIsVisibleAndOneOfNoLengthStillArrives) {
  MoneyParticle& bee = emitter.GiveMeCoin();
  bee.Animate({.targetPosition = {1, 1}, .moveTime = 1, .waitOnAir = 0, .InstantInit = true});
  Wait(0.5);
  EXPECT_EQ(bee.myImage->GetColor().a, 1);

  // No moveTime is given, so the flight has no length, yet both callbacks come, in their usual
  // order, and the coin stands on its target.
  bee.Animate({.targetPosition = {3, 1},
               .almostFinishCallback = Note("almost"),
               .callback = Note("there"),
               .waitOnAir = 0});
  Frames(2);
  EXPECT_THAT(heard, ElementsAre("almost", "there"));
  EXPECT_EQ(bee.node().WorldPosition(), (Vec2{3, 1}));
}

TEST_F(ParticleManagerTest, AWandererKeepsToItsBoxUntilItIsStopped) {
  MoneyParticle& bee = emitter.GiveMeCoin();
  bee.AnimateWander({1, 1}, {2, 3}, 2, {});
  for (int frame = 0; frame < 90; ++frame, Frames(1)) {
    // The box runs from (1, 1) to (2, 3). The extra 0.001 lets a position on the far edges count
    // as inside.
    ASSERT_TRUE((Rect{1, 1, 1.001f, 2.001f}.Contains(bee.node().WorldPosition())));
  }
  bee.StopWander();
  const Vec2 resting = bee.node().WorldPosition();
  Frames(5);
  EXPECT_EQ(bee.node().WorldPosition(), resting);
}

TEST_F(ParticleManagerTest, TheModuleBuildsBothOfTheGamesEmitters) {
  RegisterCommonTemplates();
  // Attached before the controller exists, so that the emitters are made during its
  // initialization, which takes some frames.
  ParticleSystemInitializer::AttachToInitialization();
  Scenes::Active().AddChild("Loader").Add<OstrelController>();
  ASSERT_TRUE(WaitUntil([] { return ParticleManager::GetInstance("exp"); }));
  // The module's emitter has taken over the name from the fixture's, which is still there.
  EXPECT_NE(ParticleManager::GetInstance("coins"), &emitter);
  for (const char* type : {"coins", "exp"}) {
    ParticleManager::GetInstance(type)->AnimateCoins({}, {1, 4}, 8, "", {}, Note(type));
  }
  Wait(2);
  EXPECT_THAT(heard, ElementsAre("coins", "exp"));
}

}  // namespace
}  // namespace quillet
