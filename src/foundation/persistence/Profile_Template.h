#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/persistence/Data.h"
#include "foundation/persistence/LevelProfile.h"
#include "foundation/persistence/PlayerConfig.h"
#include "foundation/persistence/SerializedCurrencyDictionary.h"
#include "foundation/time/TimeState.h"
#include "meta/Quests/QuestProfile.h"
#include "services/Analytics/SerializedAmountOfAnalyticDictionary.h"
#include "services/consent/GDPRAnswerEnum.h"

namespace quillet {

class LevelSession;
class Profile;
struct GameBehaviour;

extern template class Data<Profile>;

// The framework's half of the player profile: settings, currencies, tutorials, counters, and the
// level history with the rules that pick the next level from it.
class Profile_Template : public Data<Profile> {
 public:
  using Entries = std::vector<const LevelProfile*>;

  // What GetNextLevel_ID answers in place of a level.
  static constexpr int kReplayLevel = 0;
  static constexpr int kMenu = -2;
  static constexpr int kLevelMap = -3;

  int VersionCode = 0;     // of the profile's layout
  bool NewProfile = true;  // until the first start-up has ended
  std::string ProfileName = "DefualtProfile";
  PlayerConfig Settings;
  QuestProfile Quests;
  bool CookiesSeen = false;
  bool QuestLightActive = false;
  SerializedCurrencyDictionary Currency;
  OstrelGDPR::GDPRAnswerEnum GDPRAnswer = OstrelGDPR::GDPRAnswerEnum::NoAnswer;
  bool RatePopUpSeen = false;
  int amountOfRewardedsSeen = 0;

  std::string SAVE_FILE() const override { return "ProfileFile.dat"; }
  // Pays out a finished level. The coins fly from `position`, if there is one.
  virtual void MergeSessionResults(LevelSession& session, std::optional<Vec2> position) = 0;

  // Oldest first.
  std::vector<LevelProfile>& LevelHistory() { return _LevelHistory; }
  const std::vector<LevelProfile>& LevelHistory() const { return _LevelHistory; }
  void SetLevelHistory(std::vector<LevelProfile> history) { _LevelHistory = std::move(history); }
  int GetIndexLastLevel() const;  // -1 without a history
  bool GameBeated() const;

  // These count the entries that reach the threshold and were not aborted. A level that was beaten
  // twice counts twice.
  Entries GetHistory_LevelsAboveBeated(float threshold) const;
  Entries GetHistory_LevelsAboveBeated_NotEndgame(float threshold) const;
  int GetHistory_DistinctLevelsCompleted(float threshold) const;
  const LevelProfile* GetHistory_MostRecentBeated(float threshold) const;
  const LevelProfile* GetHistory_MostRecentBeated_OnTile(int tile, float threshold) const;
  std::optional<int> GetHistory_GreaterLevelEverBeated(float BeatedThreshold) const;
  // These count aborted entries too.
  bool GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const;
  bool GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const;

  // The beaten levels and the one after the highest of them, in order.
  std::vector<int> GetLevelsAvalaible() const;
  std::vector<int> GetAllLevelsInLevelParameters() const;
  // After the last level this ends the game, which may empty the history.
  int GetNextLevel_ID(bool StraightNext);

  // The tile whose unlocking the map has yet to show, or -1.
  int UnlockTileAnimation() const { return _UnlockTileAnimation; }
  void SetUnlockTileAnimation(int tile) { _UnlockTileAnimation = tile; }

  std::vector<std::string>& TutorialsCompleted() { return _TutorialsCompleted; }
  bool IsTutorialCompleted(std::string_view tutorialAlias) const;
  bool CompleteTutorial(std::string_view tutorialAlias);  // false when it already was

  // A player who may go without ads can still switch them on in the settings.
  bool NoAds() const { return _NoAds && !Settings.AdsActive(); }
  void SetNoAds(bool noAds);
  int AmountOfRewardedsSeen() const { return amountOfRewardedsSeen; }

  bool FirstTimeShare() const { return _firstTimeShare; }
  void SetFirstTimeShare(bool shared) { _firstTimeShare = shared; }
  void Shared(bool DoAnimate, Vec2 clickPosition);

  SerializedAmountOfAnalyticDictionary& AnalyticsCount() { return _AnalyticsCount; }
  int SessionsAmount() const { return _AnalyticsCount.ValueOr("SessionAmount"); }
  const std::string& CrashlyticsUserID();  // made on first use

  bool DailyGiftOnlineTime() const { return _dailyGiftOnlineTime; }
  void SetDailyGiftOnlineTime(bool online) { _dailyGiftOnlineTime = online; }
  const TimeState& LastGivenGiftTime();  // two days before its first use, until a gift is given
  void SetLastGivenGiftTime(TimeState time) { _LastGivenGiftTime = time; }
  int NextGiftIndex() const { return _NextGiftIndex; }
  void SetNextGiftIndex(int index) { _NextGiftIndex = index; }

 protected:
  explicit Profile_Template(int version) : VersionCode(version) {}
  explicit Profile_Template(const Profile_Template& p);

  virtual void FirstTimeShareReward(bool DoAnimate, Vec2 clickPosition) = 0;
  virtual void EndGameHappened() = 0;

 private:
  int GetNextLevel_AfterLastLevel(bool isStraightNext);
  static int GetNextLevel_Endgame();
  void EndGame();

  std::vector<LevelProfile> _LevelHistory;
  bool _NoAds = false;
  bool _firstTimeShare = false;
  int _UnlockTileAnimation = -1;
  std::vector<std::string> _TutorialsCompleted;
  SerializedAmountOfAnalyticDictionary _AnalyticsCount;
  std::string _crashlyticsID;
  bool _dailyGiftOnlineTime = false;
  std::optional<TimeState> _LastGivenGiftTime;
  int _NextGiftIndex = 0;
  // Unused, but part of the stored form.
  std::string oldSSPath;
  std::string oldSSPath_def;
  bool _GameBeated = false;

  QUILLET_RECORD(Profile_Template, (Data<Profile>), VersionCode, NewProfile, ProfileName, Settings,
                 _LevelHistory, Quests, CookiesSeen, oldSSPath, oldSSPath_def, _NoAds,
                 _firstTimeShare, QuestLightActive, Currency, GDPRAnswer, RatePopUpSeen,
                 _UnlockTileAnimation, _GameBeated, _TutorialsCompleted, _AnalyticsCount,
                 amountOfRewardedsSeen, _crashlyticsID, _dailyGiftOnlineTime, _LastGivenGiftTime,
                 _NextGiftIndex);
};

}  // namespace quillet
