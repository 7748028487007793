/*
 * Plays the game's own clips on a system with two sound channels and checks which channel a sound
 * gets, how loud it is and when it ends. Callbacks made with Note add their names to `finished`,
 * so its order tells what ended and what was cut off without a word. Gain reads the volume at the
 * audio source itself, where fades and the master volume have already been applied. The waits are
 * chosen from the lengths of the clips.
 */
#include <gmock/gmock.h>

#include "platform/media/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Sound.h"
#include "ui/SoundFrameWork/SoundSource.h"

namespace quillet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// "WinGame" lasts 3 s, "chest" 2.2 s, "Hint" 1.1 s and "click" 0.16 s.
class SoundSystemTest : public EngineTest {
 protected:
  ClipPtr Clip(std::string_view alias) { return sound.GetSoundByAlias(alias)->clip; }
  Action Note(std::string what) {
    return [this, what] { finished.push_back(what); };
  }
  static float Gain(const SoundSource* channel) {
    return channel->node().Get<AudioSource>()->Volume();
  }

  SoundSystem& sound = StartSoundSystem({.NumberOfSoundChannels = 2});
  std::vector<std::string> finished;
};

TEST_F(SoundSystemTest, EveryEntryOfTheStoreHasItsClip) {
  const auto store = Resources::Load<SoundStoreSettings>(SoundStore::prefsPathFromResources);
  ASSERT_FALSE(store->Sounds.empty());
  for (const SoundParity& entry : store->Sounds) EXPECT_TRUE(entry.clip) << entry.Alias;
  EXPECT_TRUE(sound.PlayMusicAlias("music"));
  // Aliases are matched by case: the store has "click". An unknown alias and an empty clip both
  // answer null.
  EXPECT_FALSE(sound.PlayClipAlias("Click"));
  EXPECT_FALSE(sound.PlayClipCustom(ClipPtr()));
}

TEST_F(SoundSystemTest, ASoundTakesAnIdleChannelOrElseInterruptsTheShortest) {
  SoundSource* first = sound.PlayClipAlias("WinGame");
  SoundSource* second = sound.PlayClipAlias("Hint", false, 0, 0, Note("interrupted"));
  EXPECT_EQ(first->node().Name(), "SoundChannel-1");
  EXPECT_EQ(second->node().Name(), "SoundChannel-2");
  // Both channels are busy, with 3 s of "WinGame" and 1.1 s of "Hint", so "Hint" gives way. Its
  // callback is not called, which is why "click" stands alone below.
  EXPECT_EQ(sound.PlayClipAlias("click", false, 0, 0, Note("click")), second);
  EXPECT_FALSE(sound.IsPlayingSound("Hint"));
  Wait(2);
  EXPECT_THAT(finished, ElementsAre("click"));
}

TEST_F(SoundSystemTest, ASoundAskedForAgainInTheFrameThatStartedItIsHeardOnce) {
  SoundSource* first = sound.PlayClipAlias("Hint");
  EXPECT_EQ(sound.PlayClipAlias("Hint"), first);
  EXPECT_EQ(sound.PlayClipCustom(Clip("Hint")), first);
  // A request with its own callback is not merged with the running sound, so it gets the other
  // channel.
  EXPECT_NE(sound.PlayClipAlias("Hint", false, 0, 0, Note("own end")), first);
  Frames(1);
  EXPECT_EQ(sound.PlayClipAlias("Hint"), first) << "a frame later, it starts again";
  // This is still the same frame, but another pitch makes it a different request.
  EXPECT_EQ(sound.PlayClipAlias("Hint", 1.f, 1.5f)->LastClipPlayed()->Pitch, 1.5f);
}

TEST_F(SoundSystemTest, ABusyChannelQueuesOrDiscardsAsAsked) {
  SoundSource* channel = sound.PlayClipAlias("Hint", false, 0, 0, Note("first"));
  using enum QueueBehaviour;
  channel->PlayClip({.Clip = Clip("click"), .OnClipFinish = Note("dropped"), .Queue = Discard});
  channel->PlayClip({.Clip = Clip("click"), .OnClipFinish = Note("queued"), .Queue = Queue});
  // The rest of "Hint" and the queued clip together: 1.1 + 0.16 = 1.26 s. The discarded clip adds
  // nothing.
  EXPECT_NEAR(channel->TimeRemaining(), 1.26, 0.01);
  Wait(1.5);
  EXPECT_THAT(finished, ElementsAre("first", "queued"));
}

TEST_F(SoundSystemTest, FadesAreHeldWithinTheClipAndFollowTheMasterVolume) {
  // Fades in over 2 s and asks for 5 s of fading out, of which the 3 s clip leaves room for one.
  // After 1 s the gain is 1/2. After 2.5 s the fade out is half done, and the master volume of 0.5
  // makes that 0.25. After 3.1 s the clip is over.
  SoundSource* channel = sound.PlayClipAlias("WinGame", false, 2, 5, Note("end"));
  EXPECT_EQ(Gain(channel), 0);
  Wait(1);
  EXPECT_NEAR(Gain(channel), 0.5, 0.02);
  // The music volume of -3 is raised to 0, the lowest allowed.
  sound.InitializeVolumes(0.5, -3);
  EXPECT_EQ(sound.MasterMusicVolume(), 0);
  Wait(1.5);
  EXPECT_NEAR(Gain(channel), 0.25, 0.02);
  Wait(0.6);
  EXPECT_THAT(finished, ElementsAre("end"));
}

TEST_F(SoundSystemTest, FadingLowerEndsInSilenceAndFadingHigherStartsFromIt) {
  SoundSource* channel = sound.PlayClipAlias("WinGame", 0.8f, 1.f);
  // The target of 0.5 is below the present 0.8, so the sound goes to silence and not to 0.5. The
  // later fade to 0.6 therefore climbs from 0.
  EXPECT_TRUE(sound.FadeSound("WinGame", 0, 0.5, Note("down")));
  Frames(1);
  EXPECT_EQ(Gain(channel), 0);
  sound.FadeSound(*channel, 1, 0.6f, Note("up"));
  Wait(1.1);
  EXPECT_FLOAT_EQ(Gain(channel), 0.6f);
  EXPECT_THAT(finished, ElementsAre("down", "up"));
  // "Hint" is not playing, so there is nothing to fade.
  EXPECT_FALSE(sound.FadeSound("Hint", 1, 0));
}

TEST_F(SoundSystemTest, LoopingMusicFadesInOnceAndYieldsToAnyNewPiece) {
  SoundSource* music = sound.PlayMusicCustom(Clip("Hint"), 0.5, true, -4, 0.5, 0, Note("lap"));
  // The second lap is then 0.1 s old. A fade that began anew with each lap would still be well
  // below 0.5.
  Wait(1.2);
  EXPECT_THAT(finished, ElementsAre("lap"));
  EXPECT_TRUE(music->InUse());
  EXPECT_FLOAT_EQ(Gain(music), 0.5);

  // Discard would turn a clip away from a busy channel, but looping music gives way even so.
  sound.PlayMusicAlias("music", 1.f, 1.f, LoopBehaviour::NoLoop, QueueBehaviour::Discard);
  EXPECT_TRUE(sound.IsPlayingMusic("music"));
}

TEST_F(SoundSystemTest, MusicRepeatsWithItsClipWhileTimeStandsStill) {
  SoundSource* music = sound.PlayMusicCustom(Clip("Hint"), 1, true, -4, 0, 0, Note("lap"));
  Time::SetScale(0);
  Wait(1.2);
  EXPECT_THAT(finished, ElementsAre("lap"));
  EXPECT_TRUE(music->InUse());
}

TEST_F(SoundSystemTest, MusicStoppedNearTheEndOfALapStaysStopped) {
  SoundSource* music = sound.PlayMusicCustom(Clip("Hint"), 1, true, -4, 0, 0, Note("clip"));
  Wait(1);
  // The stop is asked for 0.1 s before the lap ends and takes 1 s to fade. At 1.5 s the lap is
  // over and neither callback has come; at 2.5 s both have, the stop's first.
  sound.StopMusic(1, Note("stop"));
  Wait(0.5);
  EXPECT_THAT(finished, IsEmpty());
  Wait(1);
  EXPECT_FALSE(music->InUse());
  EXPECT_THAT(finished, ElementsAre("stop", "clip"));
}

TEST_F(SoundSystemTest, AMutedSoundStopsAtOnce) {
  sound.InitializeVolumes(0, 0);
  SoundSource* channel = sound.PlayClipAlias("chest");
  EXPECT_EQ(channel->AudioVolume(), 0);
  // A fade of one second is asked for, but at volume 0 there is nothing to hear fading, so the
  // channel is free before another frame runs.
  sound.StopClipAlias("chest", 1, Note("stop"));
  EXPECT_FALSE(channel->InUse());
  EXPECT_THAT(finished, ElementsAre("stop"));
}

}  // namespace
}  // namespace quillet
