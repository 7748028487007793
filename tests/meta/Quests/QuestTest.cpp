/*
 * Plays the game through the life of a quest: it is added, its conditions are checked by type, it
 * completes, is collected and makes way for the next. Quests are built by hand or served by a
 * small table that replaces the catalogue, while their conditions live in the player's profile,
 * where some tests look them up. Progress comes from real wins, from fired flow events or from
 * direct calls to ValidateAllConditions. The last two tests cover the scrolling list and the map
 * markers.
 */
#include "driver/UiItem.h"
#include "game/ScriptableBBDD/MapCatalogue.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/Quests/MenuLevelQuestSlate.h"
#include "meta/Quests/QuestConditions.h"
#include "meta/Quests/QuestManager.h"
#include "meta/Quests/QuestUIManager.h"
#include "platform/engine/Service.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Text.h"
#include "support/FlowTest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr char kPath[] = "LEVELSQUEST";

// A quest of one condition, built as a quest table would.
std::shared_ptr<Quest> MakeQuest(int id, const char* condition, int target,
                                 const char* type = "OPTIONAL") {
  const auto quest = std::make_shared<Quest>();
  quest->_ID = quest->_TileToPlaceAfter = id;
  quest->_Type = type;
  quest->_Reward = 50;
  quest->_uniqueID = QuestManager::GenerateUniqueID(*quest);
  // The condition goes into the player's profile and takes the quest's own number as its id. The
  // type must be one that AddCondition knows: for another, such as the lower-case one tried below,
  // it gives back nothing to call this on.
  QuestProfile::AddCondition(condition)->SET_QuestCondition(id, condition, *quest, "",
                                                            "<NEXT_REWARD>", target, 0);
  return quest;
}

// Quest 1 is followed by quest 2. On the level path, quest N asks for N + 2 levels, up to quest 3.
struct SmallTable : MapCatalogue {
  std::shared_ptr<Quest> QuestByID(int id) const override {
    // Targets are 3, 4 and 5 levels for quests 1 to 3. A null for a higher id ends the path.
    return id <= 3 ? MakeQuest(id, "LEVELS", id + 2, kPath) : nullptr;
  }
  std::shared_ptr<Quest> NextLevelsQuest(int tile) const override { return QuestByID(tile + 1); }
  Quests StartingQuests(const std::string&) const override { return {MakeQuest(1, "SHARE", 1)}; }
  Quests QuestsAfter(const Quest& quest, const std::string&) const override {
    return quest._ID == 1 ? Quests{MakeQuest(2, "FLASH", 3)} : Quests{};
  }
};

class QuestTest : public FlowTest {
 protected:
  void UseTable() {
    prepare = [] { ProvideService<MapCatalogue>(std::make_shared<SmallTable>()); };
  }
  static QuestManager_Template& Manager() { return *QuestManager::i(); }
  // Another condition of the quest, as a quest table would give it.
  static QuestCondition& AddCondition(Quest& quest, const char* type, int target) {
    QuestCondition& condition = *QuestProfile::AddCondition(type);
    // The first condition has the quest's number as its id, so this one takes the number after it.
    // A second call for the same quest would repeat that id.
    condition.SET_QuestCondition(quest._ID + 1, type, quest, "", "", target, 0);
    return condition;
  }
  static std::shared_ptr<Quest> Add(int id, const char* condition, int target) {
    const auto quest = MakeQuest(id, condition, target);
    Manager().AddQuest(quest, /*DontValidate=*/true);
    return quest;
  }
  void WinALevel() {
    FindAllWords();
    ReachLevel();
  }
};

TEST_F(QuestTest, AsShippedThePopUpSaysThatThereAreNone) {
  // Without UseTable the game runs on its own catalogue, which offers no quest to show.
  StartAtLevel(4);
  Tap("Home");
  Tap("Quests");
  Wait(2);
  EXPECT_THAT(Texts(), Contains("All caught up!"));
  Shot("quests-none");
  driver->Back();
  EXPECT_TRUE(WaitUntil([] { return CanTap("Play"); }));
  EXPECT_FALSE(QuestManager::CurrentLevelsQuests());
}

TEST_F(QuestTest, ACompletedQuestSurvivesARestartPaysOnceAndBringsTheNext) {
  UseTable();
  StartAtLevel(4);
  // The starting quest asks for one SHARE, so a single check completes it. It is left uncollected
  // over the restart.
  Manager().ValidateAllConditions("SHARE");
  EXPECT_TRUE(Player().QuestLightActive);
  Restart();
  ReachLevel();

  PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
  FindComponent<QuestSlate>()->Click();  // before the fade has ended
  Wait(1);
  EXPECT_THAT(Texts(), Contains("Collect 50"));
  Shot("quests");
  Tap("Collect");
  // The button has already paid for this quest, which stays in the completed list. Asking again
  // must leave the money at 50, not 100.
  Manager().CollectThisQuest(*QuestManager::CompletedQuest().at(0));
  Wait(1);
  EXPECT_EQ(CurrencyManager::Owned("Money"), 50);
  EXPECT_FALSE(CanTap("Collect"));
  // Quest 2 now stands in the list, with none of its 3 done and its own reward of 50.
  EXPECT_THAT(Texts(), IsSupersetOf({"0/3", "50"}));
  EXPECT_FALSE(QuestUIManager::i()->Separador1->ActiveSelf());
  EXPECT_TRUE(QuestUIManager::i()->Separador2->ActiveSelf());
}

TEST_F(QuestTest, TheLevelPathSkipsLinksThatAlreadyHoldAndPaysNothing) {
  UseTable();
  SetBehaviour("UseMapQuests", true);
  StartAtLevel(5);              // four levels won
  Flow().FireOnStartSession();  // the first level need not wait for the quests to load
  // Four wins already satisfy quests 1 and 2, which ask for 3 and 4 levels, so the path stops at
  // quest 3, which asks for 5. The next win completes that one, and it counts as collected without
  // a tap on any button.
  EXPECT_EQ(QuestManager::CurrentLevelsQuests()->_ID, 3);
  EXPECT_EQ(QuestManager::CompletedQuest().size(), 2u);
  WinALevel();
  EXPECT_TRUE(QuestManager::CurrentLevelsQuests()->_isCollected);
  EXPECT_FALSE(Manager().AddQuest(MakeQuest(9, "SHOP", 1, kPath), false));
  EXPECT_THAT(ReportedErrors(), Contains(testing::StartsWith("QM: Una mision")));
}

TEST_F(QuestTest, ARushKeepsItsWinsAcrossRestartsButNotForADay) {
  StartAtLevel(3);
  Add(1, "RUSH", 3);
  // Looked up on each call rather than held, because restarts come between the calls.
  const auto wins = [] { return Player().Quests.list_rush.at(0)->GetIntCurrent(); };
  for (int expected : {1, 2}) {
    Restart();
    ReachLevel();
    WinALevel();
    EXPECT_EQ(wins(), expected);
  }
  driver->MoveClock(24 * 3600);
  WinALevel();
  // The target is 3, so a win added to the two of the day before would have given 3. The count
  // starts over instead, and this win is its first.
  EXPECT_EQ(wins(), 1);
}

TEST_F(QuestTest, EachTypeCountsItsOwnThing) {
  StartAtLevel(4);
  const struct {
    const char* type;
    int target;
    // HINT, FLASH and SUPERFLASH gain one per check. LEVELS needs a single check because at level
    // 4 three levels are already won, and SHOP is met by one check whatever its target of 5.
    int checksNeeded;
  } kCases[] = {{"HINT", 3, 3},   {"FLASH", 2, 2}, {"SUPERFLASH", 2, 2},
                {"HIDDEN", 1, 1}, {"SHOP", 5, 1},  {"LEVELS", 3, 1}};
  for (const auto& [type, target, checksNeeded] : kCases) {
    const auto quest = Add(1, type, target);
    int checks = 0;
    // The cap ends the loop for a quest that never completes; checks is then 9, which matches no
    // case.
    for (; !quest->_isCompleted && checks < 9; ++checks) Manager().ValidateAllConditions(type);
    EXPECT_EQ(checks, checksNeeded) << type;
    // Each round makes another quest numbered 1, so a condition left by an earlier round must not
    // be taken for one of this quest's.
    EXPECT_EQ(quest->Conditions().size(), 1u) << "its id must be its own";
  }
  // With validation on, AddQuest may turn a quest away, and its return value tells which happened.
  EXPECT_TRUE(Manager().AddQuest(MakeQuest(2, "SHOP", 1), false));
  EXPECT_FALSE(Manager().AddQuest(MakeQuest(3, "FLASH", 1), false));

  const auto tile = Add(4, "TILE", 4);
  WinALevel();
  EXPECT_TRUE(tile->_isCompleted);

  // PLAY counts days, not visits: two menu loads on one day make 1 of 2, and the load a day later
  // makes the second.
  const auto play = Add(5, "PLAY", 2);
  Flow().FireOnMenuSceneLoaded();
  Flow().FireOnMenuSceneLoaded();
  EXPECT_FALSE(play->_isCompleted);
  driver->MoveClock(24 * 3600);
  Flow().FireOnMenuSceneLoaded();
  EXPECT_TRUE(play->_isCompleted);

  // Type names are case-sensitive. The unknown one yields no condition, and checking it is
  // reported.
  EXPECT_FALSE(QuestProfile::AddCondition("share"));
  Manager().ValidateAllConditions("share");
  EXPECT_THAT(ReportedErrors(), Contains("QM: No encuentro el tipo de PARAMETRO!"));
}

TEST_F(QuestTest, OtherConditionsWaitForThoseWithPriority) {
  StartAtLevel(4);
  const auto quest = MakeQuest(1, "SHARE", 1);
  AddCondition(*quest, "SHOP", 1).isConditionHasPriority = true;
  Manager().AddQuest(quest, /*DontValidate=*/true);
  // The first SHARE comes while SHOP, which has priority, is still unmet, so it does not count.
  // SHOP is then met, and SHARE has to be checked once more to complete the quest.
  for (const char* type : {"SHARE", "SHOP"}) Manager().ValidateAllConditions(type);
  EXPECT_FALSE(quest->_isCompleted);
  Manager().ValidateAllConditions("SHARE");
  EXPECT_TRUE(quest->_isCompleted);
}

TEST_F(QuestTest, FlaggedConditionsAreCheckedAgainOrStartOver) {
  StartAtLevel(4);
  const auto quest = MakeQuest(1, "PLAY", 2);
  QuestCondition& hints = AddCondition(*quest, "HINT", 5);
  hints.isConditionResetOnSessionStart = true;
  // MakeQuest has already put its PLAY condition into the profile, so it can be found here before
  // the quest itself is added.
  QuestCondition& play = *Player().Quests.list_play.back();
  play.isConditionRevalidable = true;
  Manager().AddQuest(quest, /*DontValidate=*/true);
  int met = 0, unmet = 0;
  Manager().OnConditionCompleted.Add([&met](QuestCondition&) { ++met; });
  Manager().OnConditionDecompleted.Add([&unmet](QuestCondition&) { ++unmet; });

  Flow().FireOnMenuSceneLoaded();
  // One day of two: the check fails and is announced as unmet. A day later the first load meets
  // the condition and the second meets it again, so met reaches 2.
  EXPECT_EQ(unmet, 1);
  driver->MoveClock(24 * 3600);
  Flow().FireOnMenuSceneLoaded();
  Flow().FireOnMenuSceneLoaded();  // met already, and checked all the same
  EXPECT_EQ(met, 2);

  for (int check = 0; check < 2; ++check) Manager().ValidateAllConditions("HINT");
  EXPECT_EQ(hints.GetIntCurrent(), 2);
  Flow().FireOnStartSession();
  EXPECT_EQ(hints.GetIntCurrent(), 0);
  EXPECT_FALSE(quest->_isCompleted);
}

TEST_F(QuestTest, ADragThatStartsOnARowScrollsTheList) {
  StartAtLevel(4);
  // Twenty rows, so that the list is longer than its view and has somewhere to scroll.
  for (int id = 1; id <= 20; ++id) Add(id, "SHARE", 1);
  PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
  Wait(1);
  const ScrollView& list = *QuestUIManager::i()->scrollView;
  const auto dragOnTheTopRow = [this] {
    // The stage and the driver count y from opposite edges. After the flip, a smaller y is further
    // up, so the moves below drag the row upwards.
    const Vec2 row = FlipY(Stage::ScreenPosition(FindComponent<QuestSlate>()->node()));
    driver->Press(row);
    for (const float rise : {100.f, 200.f, 300.f}) driver->Move(row - Vec2{0, rise});
    driver->Release();
    Wait(1);
  };
  // The flag is static and so outlives this fixture; the test ends with it at false.
  QuestSlate::NoDrag = true;
  dragOnTheTopRow();
  // 1 is the top of the list, and scrolling down lowers the value.
  EXPECT_EQ(list.NormalizedPosition(kVertical), 1);
  QuestSlate::NoDrag = false;
  dragOnTheTopRow();
  EXPECT_LT(list.NormalizedPosition(kVertical), 1);
}

TEST_F(QuestTest, MapMarkersShowWhereTheQuestStands) {
  StartAtLevel(4);
  Node& node = Scenes::Active().AddChild("Marker");
  auto& marker = node.Add<MenuLevelQuestSlate>();
  marker.LevelText = node.Add<Text>();
  marker.TileImage = node.AddChild("Picture").Add<Image>();
  marker.TileCompletedImg = Sprites::Find("map/quest_done");
  // The same marker is used for each call, so a text or picture left from the call before would
  // show up in the next result.
  const auto show = [&marker](int tile, Quest* quest) {
    marker.TileNumber = tile;
    marker.InitializeTile(quest, 12);
    return std::pair(marker.LevelText->GetText(), marker.TileImage->GetSprite() != nullptr);
  };
  using testing::Pair;
  const auto quest = MakeQuest(5, "LEVELS", 20, kPath);
  // The quest belongs to tile 5. Tiles before it show the done picture, its own tile shows the
  // count until the quest is completed, and tiles after it are locked.
  EXPECT_THAT(show(4, quest.get()), Pair("", true));
  EXPECT_THAT(show(5, quest.get()), Pair("Stars: \n12/20", false));
  EXPECT_THAT(show(6, quest.get()), Pair("Locked", false));
  quest->_isCompleted = true;
  EXPECT_THAT(show(5, quest.get()), Pair("", true));
  EXPECT_THAT(show(5, nullptr), Pair("", false));
}

}  // namespace
}  // namespace quillet
