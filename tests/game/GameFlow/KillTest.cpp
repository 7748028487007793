#include <filesystem>

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/streak/StreakManager.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/engine/Strings.h"
#include "support/LevelTest.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

constexpr double kDay = 86400;

// What a player would miss, or get twice, if a restart forgot it: the balances, the rank, the
// streak, the unlocks and every recorded choice.
constexpr const char* kProfileMembers[] = {"Currency",
                                           "_currentLevel",
                                           "_currentExp",
                                           "_Current_Streak",
                                           "_Last_Streak",
                                           "_prog",
                                           "HiddenSet",
                                           "Level1Choice",
                                           "cMPProfileData",
                                           "RateShownAt",
                                           "rateTrys",
                                           "Settings",
                                           "_TutorialsCompleted",
                                           "_NextGiftIndex",
                                           "CookiesSeen",
                                           "hintSalesCounter",
                                           "_NoAds",
                                           "_GoldenBoost",
                                           "SpecialOffer_bought"};
// The marks in the level that keep what it paid or took from happening again.
constexpr const char* kSessionMembers[] = {
    "NewSession",        "FinishedSession",       "StreakChecked",       "ThisLevelStreak",
    "StartBeesLaunched", "AmountOfWordsWithBees", "hiddenWordsReclaimed"};

// A balance of 0 and one not yet stored read alike, and so do consent data never made and none.
Json Normalised(const Json& profile, std::string_view name) {
  const Json& member = profile[name];
  if (name == "cMPProfileData") {
    return member["responses"].IsArray() ? member["responses"] : Json::Array();
  }
  if (name != "Currency") return member;
  Json balances = Json::Object();
  for (size_t i = 0; i < member["_keys"].Size(); ++i) {
    if (member["_values"][i].AsInt() != 0)
      balances.Set(member["_keys"][i].AsString(), member["_values"][i]);
  }
  return balances;
}

std::string Remembered(const Profile& player, const LevelSession& level) {
  const Json profile = player.AsJson();
  Json kept = Json::Object();
  for (const char* name : kProfileMembers) kept.Set(name, Normalised(profile, name));
  Json history = Json::Array();
  for (const LevelProfile& entry : player.LevelHistory()) {
    history.Push(Json::Array({entry.Parameters.ID, entry.Beated > 0, entry.LevelAborted}));
  }
  kept.Set("history", std::move(history));

  kept.Set("level", level.NewSession ? -1 : level.Parameters().ID);
  Json letters = Json::Array();
  for (const WordData& word : level.Words()) {
    std::string states = word.FullWord() + ":";
    for (const LetterData& letter : word.Letters()) {
      states += std::to_string(static_cast<int>(letter.State()));
    }
    letters.Push(states);
  }
  kept.Set("letters", std::move(letters));
  const Json session = level.AsJson();
  for (const char* name : kSessionMembers) kept.Set(name, session[name]);
  return kept.Dump();
}

std::string Remembered() {
  return Remembered(*GameFlow::i()->GetProfile(), *GameFlow::i()->CurrentSession);
}

// The members of two remembered states that differ, or nothing.
std::string Differences(const std::string& first, const std::string& second,
                        std::pair<const char*, const char*> names = {"after a kill",
                                                                     "after a quit"}) {
  const Json a = Json::Parse(first);
  const Json b = Json::Parse(second);
  std::string differences;
  for (const std::string& name : a.Keys()) {
    if (a[name] == b[name]) continue;
    differences += fmt::format("\n{}:\n  {} {}\n  {} {}", name, names.first, a[name].Dump(),
                               names.second, b[name].Dump());
  }
  return differences;
}

void CopyFolder(const std::string& from, const std::string& to) {
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Whatever the moment, the files that a kill leaves must start the game as those that a clean quit
// leaves at that moment: once they are read, and once the game has gone on into a level from them.
class KillTest : public LevelTest {
 protected:
  static constexpr int kDay = 24 * 60 * 60;  // as long as a streak waits, as shipped

  struct Restarts {
    std::string read = "{}";
    std::string played = "{}";
  };

  // Takes the files as a kill now would leave them, then quits: each set is started afresh.
  void ExpectAKillToKeepWhatAQuitKeeps() {
    TempFolder killed;
    TempFolder quit;
    CopyFolder(dataFolder.Path(), killed.Path());
    Quit();
    CopyFolder(dataFolder.Path(), quit.Path());
    const std::optional<DateTime> moment = options.now;
    const Restarts afterKill = RestartFrom(killed.Path(), moment);
    const Restarts afterQuit = RestartFrom(quit.Path(), moment);
    options.dataFolder = dataFolder.Path();
    EXPECT_EQ(Differences(afterKill.read, afterQuit.read), "") << "as the files were read";
    EXPECT_EQ(Differences(afterKill.played, afterQuit.played), "") << "in the level after that";
  }

  Restarts RestartFrom(const std::string& folder, std::optional<DateTime> moment) {
    options.dataFolder = folder;
    options.now = moment;
    Start();
    Restarts seen;
    const bool read = WaitUntil([] {
      return GameFlow::i() && GameFlow::i()->GetProfile() && GameFlow::i()->CurrentSession;
    });
    EXPECT_TRUE(read) << "the game did not read its files";
    if (read) seen.read = Remembered();
    ReachLevel();
    Wait(4);
    seen.played = Remembered();
    Kill();
    return seen;
  }

  void StartOnStreak(int level, int step) {
    SetRemote("PROGRESION_23",
              Json::Object({{"STREAK_REWARDS", "0,10;0;0;0;2,3b"}, {"STREAK_OVERTIME", kDay}}));
    PlayLevel(level, [step](Profile& profile) {
      profile.Progression().Unlock_Streak = true;
      profile.SetStreak_Current_Streak(step);
    });
  }

  static int Balance(const std::string& key) { return CurrencyManager::i()->GetCurrency(key); }

  void OpenSettings() {
    ASSERT_TRUE(TapThrough(Driver::Playable));
    Tap("Settings");
    ASSERT_TRUE(WaitForPopUp("SettingsPopUp"));
    Wait(0.6);
  }

  // A word of the level that is still to be found, and has a coin on a cell.
  static std::string WordWithACoin() {
    for (const WordData& word : Session().Words()) {
      const auto coin = [](const LetterData& letter) {
        return letter.State() == LetterState::Coin;
      };
      if (!word.IsCompleted() && std::ranges::any_of(word.Letters(), coin)) return word.FullWord();
    }
    return {};
  }
};

// The tests here and the trials take the files as a kill leaves them, so ending the game with no
// notice must write nothing, as a power cut would not: not even what waits for the frame's end.
TEST_F(KillTest, AKillWritesNothing) {
  PlayLevel(3);
  std::vector<std::string> written;
  Disk().beforeStep = [&written](DiskFiles::Step step, const std::string& path) {
    if (step != DiskFiles::Step::kRead) written.push_back(path);
  };
  CurrencyManager::i()->_AddCurrency(CurrencyManager::MONEY, 5);
  Kill();
  EXPECT_THAT(written, testing::IsEmpty());
}

TEST_F(KillTest, TheStreakStepThatALevelPaysAtItsStartIsPaidOnce) {
  StartOnStreak(14, 1);
  ASSERT_EQ(Balance("Money"), 10);
  ASSERT_TRUE(Session().StreakChecked);
  ExpectAKillToKeepWhatAQuitKeeps();
}

TEST_F(KillTest, TheStepReachedInTheWinPopUpIsKept) {
  StartOnStreak(14, 0);
  FindAllWords();
  ASSERT_TRUE(WaitForPopUp(PopUp::WIN_ADV_POPUP));
  Wait(1);
  ASSERT_EQ(StreakManager::CurrentStreak(), 1);
  ExpectAKillToKeepWhatAQuitKeeps();
}

// A clock set a day ahead while the game is in use is no absence: after a kill, as after a quit,
// the next start measures only the time away.
TEST_F(KillTest, AStreakKeptInPlayIsKeptAfterAKill) {
  StartOnStreak(14, 2);
  Wait(1);
  driver->MoveClock(kDay + 60);
  driver->Trace(Session().Words().front().FullWord());
  Wait(0.5);
  ASSERT_EQ(StreakManager::CurrentStreak(), 2);
  Kill();
  Start();
  ReachLevel();
  Wait(1);
  EXPECT_EQ(StreakManager::CurrentStreak(), 2);
}

TEST_F(KillTest, BeesAreTakenOnceAndTheirCoinsPaidOnce) {
  PlayLevel(kFullestLevel, [](Profile& profile) { profile.Currency["Bees"] = 3; });
  Wait(5);
  ASSERT_EQ(Balance("Bees"), 0);
  {
    SCOPED_TRACE("once the bees have flown");
    ExpectAKillToKeepWhatAQuitKeeps();
  }
  Start();
  ReachLevel();
  const std::string word = WordWithACoin();
  ASSERT_NE(word, "");
  const int coins = Balance("Money");
  driver->Trace(word);
  Wait(0.1);
  ASSERT_GT(Balance("Money"), coins);
  SCOPED_TRACE("once a word has paid its coins");
  ExpectAKillToKeepWhatAQuitKeeps();
}

// Each way to reveal letters is paid for in the same save as the letters it reveals.
TEST_F(KillTest, WhatAHintCostsIsSavedWithWhatItShows) {
  const std::pair<const char*, std::map<std::string, int>> hints[] = {
      {"Hint", {{"Money", 500}}},
      {"Hint", {{"Hint", 2}}},
      {"Rocket", {{"Rocket", 2}}},
      {"Wand", {{"Money", 500}}},
  };
  for (const auto& [hint, balances] : hints) {
    SCOPED_TRACE(fmt::format("{} from {}", hint, balances.begin()->first));
    PlayLevel(kFullestLevel, [&](Profile& profile) {
      for (const auto& [key, amount] : balances) profile.Currency[key] = amount;
    });
    const int before = Balance(balances.begin()->first);
    Tap(hint);
    Wait(0.5);
    ASSERT_LT(Balance(balances.begin()->first), before);
    ExpectAKillToKeepWhatAQuitKeeps();
  }
}

TEST_F(KillTest, TheSettingsAreKeptOnceThePanelCloses) {
  PlayLevel(3);
  ASSERT_NO_FATAL_FAILURE(OpenSettings());
  Tap("Sound");
  driver->Back();
  ASSERT_TRUE(WaitUntil([] { return !IsOpen("SettingsPopUp"); }));
  ExpectAKillToKeepWhatAQuitKeeps();
}

TEST_F(KillTest, ARateQuestionAskedAtALevelIsNotAskedThereAgain) {
  PlayLevel(25);
  ASSERT_THAT(Player().RateShownAt, testing::ElementsAre(25));
  ExpectAKillToKeepWhatAQuitKeeps();
}

// When the profile alone cannot be saved, the level's own file goes on being written. A restart
// must not take the levels that it won from there, without what they paid.
TEST_F(KillTest, WhenOnlyTheProfileFailsToSaveARestartKeepsTheTwoInStep) {
  bool failing = false;
  prepare = [&failing] {
    Disk().beforeStep = [&failing](DiskFiles::Step step, const std::string& path) {
      const bool profile = path.find("ProfileFile.dat") != std::string::npos;
      if (failing && profile && step == DiskFiles::Step::kCreate) throw FileError("disk full");
    };
  };
  PlayLevel(10);
  const std::vector<int> played = PlayedLevels();
  const int coins = Balance("Money");
  const int rank = Player().CurrentRank();
  failing = true;
  for (int won = 0; won < 3; ++won) {
    FindAllWords();
    ASSERT_GT(ReachLevel(), 10 + won);
  }
  Quit();
  failing = false;
  Start();
  ReachLevel();
  EXPECT_EQ(PlayedLevels(), played);
  EXPECT_EQ(Balance("Money"), coins);
  EXPECT_EQ(Player().CurrentRank(), rank);
  EXPECT_EQ(Session().Parameters().ID, 10);
  TakeExceptions();
}

// A profile saved before it held a copy of the level leaves the level to its own file.
TEST_F(KillTest, AnEarlierProfileResumesTheLevelFromTheLevelsOwnFile) {
  PlayLevel(5);
  driver->Trace(Session().Words().front().FullWord());
  Wait(0.5);
  const std::string before = Remembered();
  Quit();
  bool hadACopy = false;
  prepare = [&hadACopy, file = dataFolder / "ProfileFile.dat"] {
    const auto earlier = std::make_shared<Profile>()->LoadFrom(file);
    hadACopy = earlier->LevelInPlay.IsObject();
    earlier->LevelInPlay = Json();
    earlier->Save();
  };
  Start();
  EXPECT_TRUE(hadACopy);
  ASSERT_TRUE(WaitUntil([] { return GameFlow::i() && GameFlow::i()->CurrentSession; }));
  EXPECT_EQ(Differences(Remembered(), before, {"from the file", "before"}), "");
  EXPECT_EQ(ReachLevel(), 5);
}

// What the files hold now, read as the next start would read them.
std::string OnTheDisk(const std::string& folder) {
  const auto profile = std::make_shared<Profile>()->LoadFrom(folder + "/ProfileFile.dat");
  if (!profile) return Json::Object({{"profile", "unreadable"}}).Dump();
  const auto level = std::make_shared<LevelSession>()->FromStoredJson(profile->LevelInPlay);
  return level ? Remembered(*profile, *level) : Json::Object({{"level", "none"}}).Dump();
}

// A new player goes from the first level on, with hints, a change of the music and of the language,
// a daily gift, every card at the end of a level and every popup that asks for a choice, the rate
// question too. After each frame the files must hold what the game holds, or a kill there would
// lose or repeat something.
TEST_F(KillTest, ANewPlayersEveryChangeIsOnTheDiskAtTheEndOfItsFrame) {
  Start();
  std::vector<std::string> faults;
  bool watching = true;
  driver->aroundFrame = [&](const Action& runFrame) {
    runFrame();
    if (!watching || !GameFlow::i() || !GameFlow::i()->GetProfile()) return;
    const std::string saved = OnTheDisk(dataFolder.Path());
    const std::string held = Remembered();
    if (saved == held || faults.size() >= 5) return;
    faults.push_back(fmt::format("level {}, [{}]:{}", Session().Parameters().ID,
                                 Strings::Join(Driver::Popups(), ", "),
                                 Differences(saved, held, {"on the disk", "in the game"})));
  };
  for (int level = 1; level <= 26; ++level) {
    ASSERT_EQ(ReachLevel(), level);
    for (const char* hint : {"Hint", "Rocket", "Bullseye", "Wand"}) {
      if (level % 3 == 0 && TapThrough(Driver::Playable) && CanTap(hint)) {
        driver->Tap(hint);
        Wait(1);
      }
    }
    if (level == 7) {
      ASSERT_NO_FATAL_FAILURE(OpenSettings());
      Tap("Music");
      driver->Back();
      Wait(1);
    }
    if (level == 11) {
      ASSERT_NO_FATAL_FAILURE(OpenSettings());
      const std::shared_ptr<LevelSession> english = Flow().CurrentSession;
      Tap("German");
      driver->Back();
      ASSERT_TRUE(TapThrough([&] { return Flow().CurrentSession != english; }));
      ASSERT_TRUE(TapThrough([] { return !Session().NewSession; }));
      Wait(1);
      ASSERT_EQ(ReachLevel(), level);
    }
    if (level == 15) driver->MoveClock(kDay);  // for the daily gift
    TraceAllWords();
    ASSERT_TRUE(WaitForPopUp("PopUpWin"));
    ASSERT_TRUE(TapThrough([] { return !Session().NewSession; }));
  }
  ReachLevel();
  watching = false;
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_THAT(Player().RateShownAt, testing::ElementsAre(25));
  EXPECT_GT(Player().NextGiftIndex(), 0);
  EXPECT_TRUE(Player().Progression().Unlock_Roulette && Player().Progression().Unlock_Streak);
  EXPECT_EQ(Player().Settings.ChosenLanguage, Language::German);
}

}  // namespace
}  // namespace quillet
