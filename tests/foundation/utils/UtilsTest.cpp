/*
 * Exercises the foundation helpers one at a time, from time texts and node placement to random
 * draws, dictionaries, singletons and threads. Most tests compare a result with fixed values,
 * often at the edges: zero, negative, duplicate or overflowing input. The thread and dialog tests
 * also have to let frames run, because queued work and button presses are handled there.
 */
#include <climits>
#include <thread>

#include "foundation/device/DeviceContext.h"
#include "foundation/device/OstrelDeviceUtils.h"
#include "foundation/device/ThreadedJob.h"
#include "foundation/persistence/SerializableDictionary.h"
#include "foundation/utils/Extensions.h"
#include "foundation/utils/ImageDictionary.h"
#include "foundation/utils/IntVector.h"
#include "foundation/utils/OstrelRandom.h"
#include "foundation/utils/Singleton.h"
#include "platform/desktop/HostOverlay.h"
#include "platform/services/DeviceLibrary.h"
#include "platform/ui/Input.h"
#include "platform/ui/Stage.h"
#include "screens/host/HostLooks.h"
#include "support/FoundationTest.h"

namespace quillet {
namespace {

using namespace Extensions;
using testing::ElementsAre;
using UtilsTest = FoundationTest;

TEST_F(UtilsTest, TimeSpanTexts) {
  // The last case, 93609 seconds, is 1 day, 2 hours, 0 minutes and 9 seconds. The first text
  // counts 26 hours, the other two split off the day, and only the digital one keeps the empty
  // minutes. A negative span reads as zero.
  const std::tuple<double, const char*, const char*, const char*> cases[] = {
      {0, "00s", "00s", "00:00:00"},
      {-5, "00s", "00s", "00:00:00"},
      {45, "00h 45s", "45s", "00:00:45"},
      {7503, "02h 05m 03s", "02h 05m 03s", "02:05:03"},
      {93609, "26h 09s", "1d 02h 09s", "1d 02:00:09"}};
  for (const auto& [seconds, hours, days, digital] : cases) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    EXPECT_EQ(ToString_HourToSeconds_hmsFormat(span), hours);
    EXPECT_EQ(ToString_DaysToSeconds_hmsFormat(span), days);
    EXPECT_EQ(ToString_DaysToSeconds_digitalFormat(span), digital);
  }
}

TEST_F(UtilsTest, RectanglesArePlacedByACornerAndKeepTheirPlaceUnderANewPivotOrAnchors) {
  Node& node =
      Scenes::Active().AddChild("parent").Sized({400, 400}).AddChild("node").Sized({100, 50});
  SetRightTopPosition(node, {10, 20});
  SetPivot(node, kBottomLeft);
  SetAnchors(node, kTopLeft, kTopLeft);
  // The right top corner was put at (10, 20), so a node of 100 by 50 starts at 10 - 100 = -90 and
  // 20 - 50 = -30. Moving the pivot and the anchors afterwards must not shift it.
  EXPECT_EQ(node.WorldBounds(), (Rect{-90, -30, 100, 50}));
}

TEST_F(UtilsTest, PermutationsAndRandomPicks) {
  std::vector<std::string> orderings;
  GetPermutations(std::vector{'a', 'b', 'c'}, [&](const std::vector<char>& ordering) {
    orderings.emplace_back(ordering.begin(), ordering.end());
    return true;
  });
  // The order is that of swapping elements in place, not the alphabet's: exchanging a and c gives
  // "cba" before "cab".
  EXPECT_THAT(orderings, ElementsAre("abc", "acb", "bac", "bca", "cba", "cab"));

  // With 0 and 2 excluded from three indices, only 1 is left.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomIndex(3, std::array{0, 2}), 1);
  // With every index excluded, or none to choose from, the result is 0. Callers with an empty list
  // must check for that before they use it as an index.
  EXPECT_EQ(RandomIndex(1, std::array{0}), 0);
  EXPECT_EQ(RandomIndex(0), 0);
  // Ñ takes two bytes in UTF-8, so a shuffle by bytes would tear it apart.
  EXPECT_THAT(Shuffle("ÑU"), testing::AnyOf("ÑU", "UÑ"));
}

// Saved sessions hold a seed, so these numbers must never change.
TEST_F(UtilsTest, ASeedAlwaysGivesTheSameDraws) {
  OstrelRandom random(42);
  const std::array draws{random.Range(100), random.Range(100), random.Range(100),
                         random.Range(5, 5)};
  EXPECT_THAT(draws, ElementsAre(66, 14, 12, 5));
  // The width of this range, 4294967295, does not fit an int, and INT_MIN as a seed has no
  // positive counterpart. The upper bound stays excluded even so.
  EXPECT_LT(OstrelRandom(INT_MIN).Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(UtilsTest, IntVectorsRoundToEvenAndSurviveZeroAndOverflow) {
  // Halves go to the even neighbour: 7 / 2 = 3.5 becomes 4, and 5 / 2 = 2.5 becomes 2.
  EXPECT_EQ((IntVector{7, 5} / IntVector{2, 2}), (IntVector{4, 2}));
  // Division by zero gives 0. INT_MIN / -1 would be 2147483648, one more than an int holds, and
  // stays INT_MIN.
  EXPECT_EQ((IntVector{7, INT_MIN} / IntVector{0, -1}), (IntVector{0, INT_MIN}));
  // 8993 is 17 * 23 * 23, the result of starting at 17 and multiplying by 23 for each of two zero
  // components.
  EXPECT_EQ(IntVector::Zero.GetHashCode(), 8993);
}

TEST_F(UtilsTest, ADictionaryKeepsItsOrderAndForgivesUnevenArrays) {
  SerializableDictionary<std::string, int> dictionary;
  // The repeated "b" keeps its first place but takes the later value, 3, and "c", which has no
  // value, gets 0. The next record has keys without values and changes nothing.
  ParseRecord(R"({"_keys": ["b", "a", "b", "c"], "_values": [1, 2, 3]})", dictionary);
  ParseRecord(R"({"_keys": ["ignored"]})", dictionary);
  EXPECT_EQ(ToJson(dictionary).Dump(), R"({"_keys":["b","a","c"],"_values":[3,2,0]})");
  EXPECT_THROW(dictionary.Add("a", 1), std::invalid_argument);
  EXPECT_THROW(dictionary.At("z"), std::out_of_range);

  // Removing a pair needs the value to match as well as the key.
  EXPECT_FALSE(dictionary.Remove(std::pair("a", 1)));
  EXPECT_TRUE(dictionary.Remove(std::pair("a", 2)));
  std::vector<std::pair<std::string, int>> array(3);
  // Two entries, "b" and "c", are left. From index 2 an array of three has room for one, from
  // index 1 for both.
  EXPECT_THROW(dictionary.CopyTo(array, 2), std::out_of_range);
  dictionary.CopyTo(array, 1);
  EXPECT_EQ(array[2].first, "c");
}

struct Manager : Singleton<Manager> {
  explicit Manager(bool persistent) { isPersistent = persistent; }
};

TEST_F(UtilsTest, APersistentSingletonKeepsTheFirstCopyAndAnotherTheLatest) {
  const auto add = [](bool persistent) {
    return Ref(Scenes::Active().AddChild("copy").Add<Manager>(persistent));
  };
  const Ref<Manager> first = add(true);
  // A second persistent copy is turned away, so the reference to it is already empty.
  EXPECT_FALSE(add(true));
  EXPECT_EQ(Manager::i(), first);
  // A copy that is not persistent takes over while it lives; destroying it hands the place back to
  // the persistent one.
  const Ref<Manager> latest = add(false);
  EXPECT_EQ(Manager::i(), latest);
  latest->Destroy();
  EXPECT_EQ(Manager::i(), first);
}

TEST_F(UtilsTest, TheImageDictionaryLoadsOnFirstUseAndReportsUnknownKeys) {
  EXPECT_EQ(ImageDictionary::GetImage("Money"), Sprites::Find("icon/coin"));
  EXPECT_EQ(ImageDictionary::GetColor("money"), kBlack);
  EXPECT_THAT(ReportedErrors(),
              ElementsAre("ImageDictionary: Color money not present on dictionary"));
}

TEST_F(UtilsTest, WorkFromAThreadReachesTheMainThreadWithWhatItQueues) {
  Scenes::Active().Add<OstrelDeviceUtils>();
  std::vector<bool> onMain;
  const Action note = [&] { onMain.push_back(IsMainThread()); };
  ThreadedJob job;
  job.OnFinished = note;
  job.ThreadFunction = [&](auto) {
    OstrelDeviceUtils::EnsureMainThread([&] { OstrelDeviceUtils::ThreadDispatcher_Enqueue(note); });
  };
  // The loop that follows runs no frames, so the worker's call to EnsureMainThread must return
  // without waiting for the main thread.
  job.Start();
  while (!job.IsDone()) std::this_thread::yield();
  // This one frame has to run the work sent by the worker and also the note which that work queues
  // in turn. The second note comes from OnFinished.
  Frames(1);
  StartTask(job.WaitFor());
  EXPECT_THAT(onMain, ElementsAre(true, true));
}

TEST_F(UtilsTest, TheDeviceAnswersFromItsSettingsAndItsDialogNamesTheButton) {
  Settings().country = "ES";
  EXPECT_TRUE(OstrelDeviceUtils::isEuUser());
  EXPECT_EQ(OstrelAndroidUtils::CountryCode().CountryCode, "ES");
  EXPECT_EQ(DeviceContext::ApiLevel(), 34);

  Service<HostOverlay>().looks = HostLooks();
  int pressed = 0;
  // The middle button has no text. The callback must receive the role of the pressed button,
  // kNeutral, and not the number in its node's name.
  OstrelDeviceUtils::ShowNativeDialog("", "Sure?", "Yes", "", "Later",
                                      [&](int button) { pressed = button; });
  Wait(1);
  Input::Press(0, Stage::ScreenPosition(*Scenes::Host().Find("Alert/Alert/Card/Button1")));
  Input::Release(0);
  Wait(1);
  EXPECT_EQ(pressed, DeviceLibrary::kNeutral);
}

}  // namespace
}  // namespace quillet
