#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/persistence/AddHiddenResult.h"
#include "foundation/persistence/IAP_Sale.h"
#include "foundation/persistence/Profile_Template.h"
#include "meta/progression/ProgresionProfile.h"
#include "ui/PopUps/SmallPopupResponseEnum.h"

namespace quillet {

struct EndGameLevelList;
namespace OstrelCMP::Data {
struct CMP_ProfileData;
}

// Everything that the game remembers about the player between runs. The game flow owns the live
// profile and saves it; whoever changes what it pays, takes, unlocks or records asks the game flow
// to save it at the end of that frame (GameFlow::SaveThisFrame).
class Profile : public Profile_Template {
 public:
  static constexpr std::string_view kKindName = "Profile";
  static constexpr int HiddenMaxSet = 4;
  static constexpr int HiddenReward = 10;

  std::vector<std::string> HiddenSet;  // the hidden words found and not yet paid
  bool HiddenLightActive = false;
  int hintSalesCounter = 0;  // hints still sold at half price
  int numWordsTutorial = 0;
  int levelCounter = -2;
  SmallPopupResponseEnum Level1Choice = SmallPopupResponseEnum::None;
  std::shared_ptr<EndGameLevelList> endgameList;  // null until the first replay level

  std::vector<int> ScheduledNotificationIDs;
  bool NotificationsAskedForPermisionAtStartUp = false;
  int PermissionNotificationSessions = 0;
  std::vector<int> RateShownAt;  // levels
  int rateTrys = 0;

  double UserValue_AcumulatedAdRevenue = 0;
  double UserValue_AcumulatedIAPRevenue = 0;
  int UserValue_CurrentCLevel = 0;

  int SpecialOffer_NotShownCounter = 9999;  // levels since it was last shown
  std::vector<std::string> SpecialOffer_bought;
  int SpecialOffer_BoughtTimes = 0;

  // The game flow's level in play as it stood when the live profile was last saved, or null. What
  // a level pays and the marks that keep it from paying again are saved in one file so.
  Json LevelInPlay;

  explicit Profile(int version = 0) : Profile_Template(version) {}
  Profile(std::string profileName, int coins, int power, PlayerConfig settings,
          std::vector<LevelProfile> levels, int version);
  // Not a full copy. It takes the name, version, settings, history and currencies, shares the
  // progression flags, and starts most of the rest afresh.
  explicit Profile(const Profile& p) : Profile_Template(p), _prog(p._prog) {}

  // The game flow's live profile; null until it has been loaded.
  static Profile* instance();
  // The player's level: how many entries of the live profile's history got anywhere.
  static int TotalLevelID();

  void MergeSessionResults(LevelSession& session, std::optional<Vec2> position) override;
  void BeforeSave();
  // Replay levels of the selected language, each drawn once.
  int Endgame_GetListedRandomLevelID();
  int Endgame_GetListedRandomLevelID_Nearby(int levelID, int maxRange, int min);

  int CurrentRank() const { return _currentLevel; }
  void SetCurrentRank(int rank) { _currentLevel = rank; }
  int CurrentExp() const { return _currentExp; }
  // Enough experience gains one rank, never more, and keeps the remainder.
  void SetCurrentExp(int exp);
  void Cheat_SetRankAndExp(int exp, int rank);
  void FireUpdateExp(bool newLevel) const;

  AddHiddenResult AddHiddenSet(std::string_view word);
  bool IsHiddenCompleted() const { return std::ssize(HiddenSet) >= HiddenMaxSet; }
  void ClearHidden() { HiddenSet.clear(); }
  void FinishHidden();  // pays for a complete set

  // These make their records on first use.
  ProgresionProfile& Progression();
  IAP_Sale& Sale();
  OstrelCMP::Data::CMP_ProfileData& CMPProfileData();

  bool GoldenBoost() const { return _GoldenBoost; }
  void SetGoldenBoost(bool active) { _GoldenBoost = active; }

  // No review is asked for before this moment.
  DateTime LastRate() const { return DateTime::FromBinary(lastRate); }
  void SetLastRate(DateTime time) { lastRate = time.ToBinary(); }
  int RateTrys() const { return rateTrys; }

  int Streak_Current_Streak() const { return _Current_Streak; }
  void SetStreak_Current_Streak(int streak) { _Current_Streak = streak; }
  int Streak_Last_Streak() const { return _Last_Streak; }
  void SetStreak_Last_Streak(int streak) { _Last_Streak = streak; }
  const std::optional<TimeState>& Streak_AppLostFocus() const { return _Streak_AppLostFocus; }
  void SetStreak_AppLostFocus(std::optional<TimeState> time) { _Streak_AppLostFocus = time; }
  const std::optional<TimeState>& Streak_Boost_ExpireTime() const {
    return _Streak_Boost_ExpireTime;
  }
  void SetStreak_Boost_ExpireTime(std::optional<TimeState> time) {
    _Streak_Boost_ExpireTime = time;
  }

  double UserValue_AcumulatedTotalRevenue() const {
    return UserValue_AcumulatedAdRevenue + UserValue_AcumulatedIAPRevenue;
  }

 private:
  void FirstTimeShareReward(bool /*DoAnimate*/, Vec2 /*clickPosition*/) override {}
  void EndGameHappened() override {}

  std::shared_ptr<ProgresionProfile> _prog = std::make_shared<ProgresionProfile>();
  std::optional<IAP_Sale> _sale;
  int _currentLevel = 1;
  int _currentExp = 0;
  bool _GoldenBoost = false;
  std::shared_ptr<OstrelCMP::Data::CMP_ProfileData> cMPProfileData;
  int64_t lastRate = 0;
  std::optional<TimeState> _Streak_AppLostFocus;
  int _Last_Streak = 0;
  int _Current_Streak = 0;
  std::optional<TimeState> _Streak_Boost_ExpireTime;
  // Unused, but part of the stored form.
  int64_t NotificationScheduledTime = 0;
  int LastSpecialOfferLevelID = -1;
  int SpecialOffer_EndGameCounter = 0;

  QUILLET_RECORD(Profile, (Profile_Template), _prog, HiddenSet, _sale, _currentLevel, _currentExp,
                 hintSalesCounter, numWordsTutorial, levelCounter, _GoldenBoost, Level1Choice,
                 HiddenLightActive, endgameList, cMPProfileData, ScheduledNotificationIDs,
                 NotificationScheduledTime, NotificationsAskedForPermisionAtStartUp,
                 PermissionNotificationSessions, RateShownAt, lastRate, rateTrys,
                 _Streak_AppLostFocus, _Last_Streak, _Current_Streak, _Streak_Boost_ExpireTime,
                 UserValue_AcumulatedAdRevenue, UserValue_AcumulatedIAPRevenue,
                 UserValue_CurrentCLevel, LastSpecialOfferLevelID, SpecialOffer_EndGameCounter,
                 SpecialOffer_NotShownCounter, SpecialOffer_bought, SpecialOffer_BoughtTimes,
                 LevelInPlay);
};

}  // namespace quillet
