#pragma once

#include <optional>
#include <vector>

#include "foundation/Corvel/OstrelInitializer.h"
#include "foundation/time/TimeState.h"
#include "meta/rewards/RewardData.h"
#include "platform/engine/PerRun.h"

namespace quillet {

class Profile;

// The win streak: each won level climbs one step of a ladder of rewards, which are handed out when
// the next level starts. Staying away too long leads back to the first step, unless a boost runs.
// Steps count from 0, and the player's place is kept in the profile.
class StreakManager : public Component {
 public:
  using Step = std::vector<RewardData>;
  struct BeesAhead {
    int games = -1;  // wins until a step with more bees; -1 when there is none
    int bees = 0;    // of that step, or else of the current one
    bool operator==(const BeesAhead&) const = default;
  };

  static constexpr int kOneStepUp = -1;
  static inline PerRun<std::vector<Step>> StreakRewards;
  static inline PerRun<bool> isSuscriptionActive;  // holds the streak on its top step

  // Calls back once the first time check has been judged.
  void Initialize(Action callback);
  void OnFocus(bool focused) override;
  static void DoStreakList();
  static void FixAfterUpdate();  // for a ladder that has shrunk
  static void CheckStreakTime(const TimeState& oldTime, const TimeState& now, bool isOffline);

  static int TopStep() { return static_cast<int>(StreakRewards->size()) - 1; }
  static int CurrentStreak();
  static void SetCurrentStreak(int step);
  static int LastStreak();  // the step before the latest change
  static void SetLastStreak(int step);
  static void SetStreak(int amount);  // any negative amount is one step up
  static std::optional<TimeState> UnFocusTime();
  static void SetUnFocusTime(TimeState time);
  // For the profile, as it is saved.
  static void NoteStillInUse(Profile& profile);

  // Notes the current step on the level's session, and answers it. Nothing without a ladder.
  static std::optional<Step> GiveCurrentStreak(bool AdvanceStreak);
  // Also pays it. Its bees fly in this level for free, and never join the stock.
  static void GiveStreakReward(bool AdvanceStreak);

  static BeesAhead AmountOfGamesForNextBeeReward();
  static int GetAmountOfCurrentRewardOnBees();
  static int GetAmountOfRewardOnBeesFrom(const Step& rewards);

  static bool IsStreakBoostActive() { return StreakBoostReminingTime() > TimeSpan{}; }
  static TimeSpan StreakBoostReminingTime();
  static void SetStreakBoost(int minutes);

 private:
  static inline PerRun<bool> measured;  // the start's absence, so the departure may be replaced
  static void BackInUse();
  static Profile* GetProfile();  // reports when there is none
  static void GiveFreeBees(int bees);

  bool _initialized = false;
};

struct StreakInitializer : Module<StreakInitializer> {
  static constexpr auto Name = "Streak";
  StreakInitializer()
      : Module({.ScriptingSymbol = "OST_STR",
                .Dependencies = {"TimeSystem", "Localization", kDataLoadModule, "Remote Config"}}) {
  }
  void Initialize(const OstrelInitParameters& parameters) override {
    parameters.gameObject->Add<StreakManager>().Initialize(parameters.Callback);
  }
};

}  // namespace quillet
