/*
 * Keeps the streak in the profile, gives the rewards of its steps and resets it after too long an
 * absence. Initialize reads the ladder, fits the stored streak to it and then measures the time
 * away; OnFocus measures again on each return. The profile is reached through GetProfile, and
 * without one the getters fall back to zero or nothing and the setters leave the streak alone. The
 * last streak is kept beside the current one, so that the ladder can show the move.
 */
#include "meta/streak/StreakManager.h"

#include "platform/engine/Application.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "platform/engine/Strings.h"

namespace quillet {
namespace {

bool IsBees(const RewardData& reward) { return reward.Currency_Key == RewardData::BEES_CURR_KEY; }

// The outer max comes last on purpose: should the top be negative, the result is still 0, where
// std::clamp would have its bounds reversed.
int OnTheLadder(int step) { return std::max(0, std::min(step, StreakManager::TopStep())); }

}  // namespace

Profile* StreakManager::GetProfile() {
  Trace::Assert(GameFlow::i(), "StreakManager: GameFlow.i is null");
  if (!GameFlow::i()) return nullptr;
  Trace::Assert(Profile::instance(), "StreakManager: Profile is null");
  return Profile::instance();
}

void StreakManager::Initialize(Action callback) {
  // Without a stored departure the absence starts now, so a first start has next to nothing to
  // measure. The value is kept for the answer below, since BackInUse overwrites the stored one.
  const TimeState leftAt = UnFocusTime().value_or(TimeSystem::CreateFakeGMTTime());
  SetUnFocusTime(leftAt);
  DoStreakList();
  FixAfterUpdate();
  TimeSystem::GetOnlineTime(
      [self = Ref(this), leftAt, callback](const TimeState& now, TimeType type, const RegionData&) {
        CheckStreakTime(leftAt, now, type == TimeType::Offline);
        BackInUse();
        if (callback) callback();
        // The manager may be gone when the answer arrives. Until this is set, OnFocus does
        // nothing, so a change of focus during the start cannot overwrite the departure that is
        // still being measured.
        if (self) self->_initialized = true;
      });
}

void StreakManager::OnFocus(bool focused) {
  if (!_initialized) return;
  if (!focused) return SetUnFocusTime(TimeSystem::CreateFakeGMTTime());
  TimeSystem::GetOnlineTime([leftAt = UnFocusTime()](const TimeState& now, auto&&...) {
    if (leftAt) CheckStreakTime(*leftAt, now, /*isOffline=*/false);
    BackInUse();
  });
}

// Once an absence is measured, the game is in use again: a kill that ends this run must not have
// the next start measure from the departure before it, as a clean quit would not.
void StreakManager::BackInUse() {
  measured = true;
  SetUnFocusTime(TimeSystem::CreateFakeGMTTime());
}

// Every save while the game is in use says when it was last seen in use, as a clean quit would:
// a kill, which says nothing, must not count the time played since, or a clock set ahead meanwhile,
// as an absence.
void StreakManager::NoteStillInUse(Profile& profile) {
  // Before the absence is measured, a save must leave the departure time alone, or the absence
  // would be lost.
  if (*measured && Application::Focused()) {
    profile.SetStreak_AppLostFocus(TimeSystem::CreateFakeGMTTime());
  }
}

// The position in the list is the step's number: three parts separated by commas give steps 0, 1
// and 2.
void StreakManager::DoStreakList() {
  StreakRewards->clear();
  const std::string& ladder = RemoteConfigManager::ProgressionSettings().STREAK_REWARDS;
  for (const std::string& step : Strings::Split(ladder, ",")) {
    StreakRewards->push_back(RewardData::Deserialize_Rewards(step));
  }
}

// A new ladder may be shorter than the stored streak. Both values move down together: with a
// current 9, a last 8 and a top of 5, last becomes 8 - 9 + 5 = 4 and current 5. Last has to be set
// first, because it needs the old current value.
void StreakManager::FixAfterUpdate() {
  if (CurrentStreak() <= TopStep()) return;
  SetLastStreak(Saturated(int64_t{LastStreak()} - CurrentStreak() + TopStep()));
  SetCurrentStreak(TopStep());
}

void StreakManager::CheckStreakTime(const TimeState& oldTime, const TimeState& now,
                                    bool isOffline) {
  if (IsStreakBoostActive()) return;
  // Both times must come from the same clock, or their difference would mean nothing.
  const TimeSpan away =
      isOffline ? now.OfflineTime - oldTime.OfflineTime : now.GMTTime - oldTime.GMTTime;
  // An absence of exactly the limit keeps the streak: with a limit of 3600 seconds, 3601 loses it.
  if (away.TotalSeconds() <= RemoteConfigManager::ProgressionSettings().STREAK_OVERTIME) return;
  SetStreak(0);
  // SetStreak has just stored the lost streak as the last one. Clearing it leaves the ladder no
  // fall to show.
  SetLastStreak(0);
}

int StreakManager::CurrentStreak() {
  // A subscription holds the streak at the top for all who read it here, whatever the profile has
  // stored.
  if (isSuscriptionActive) return TopStep();
  const Profile* profile = GetProfile();
  return profile ? profile->Streak_Current_Streak() : 0;
}

void StreakManager::SetCurrentStreak(int step) {
  if (Profile* profile = GetProfile()) profile->SetStreak_Current_Streak(step);
  GameFlow::SaveThisFrame();
}

int StreakManager::LastStreak() {
  const Profile* profile = GetProfile();
  return profile ? profile->Streak_Last_Streak() : 0;
}

void StreakManager::SetLastStreak(int step) {
  if (Profile* profile = GetProfile()) profile->SetStreak_Last_Streak(step);
  GameFlow::SaveThisFrame();
}

// A negative amount means one step up, any other is the step itself. With a top of 5, step 3 goes
// to 4 with 3 as the last; at 5 both stay 5, so the marker does not move.
void StreakManager::SetStreak(int amount) {
  SetLastStreak(CurrentStreak());
  SetCurrentStreak(OnTheLadder(amount < 0 ? OnTheLadder(CurrentStreak()) + 1 : amount));
}

std::optional<TimeState> StreakManager::UnFocusTime() {
  const Profile* profile = GetProfile();
  return profile ? profile->Streak_AppLostFocus() : std::nullopt;
}

void StreakManager::SetUnFocusTime(TimeState time) {
  if (Profile* profile = GetProfile()) profile->SetStreak_AppLostFocus(time);
  GameFlow::SaveThisFrame();
}

std::optional<StreakManager::Step> StreakManager::GiveCurrentStreak(bool AdvanceStreak) {
  if (StreakRewards->empty()) return std::nullopt;
  if (CurrentStreak() > TopStep()) SetCurrentStreak(TopStep());
  // A copy, taken before the streak advances, so the player gets the step just reached and not the
  // next one.
  const Step step = (*StreakRewards)[OnTheLadder(CurrentStreak())];
  if (const GameFlow* flow = GameFlow::i(); flow && flow->CurrentSession) {
    flow->CurrentSession->ThisLevelStreak = step;
    flow->CurrentSession->StreakChecked = true;
    GameFlow::SaveThisFrame();
  }
  if (AdvanceStreak) SetStreak(kOneStepUp);
  return step;
}

void StreakManager::GiveStreakReward(bool AdvanceStreak) {
  std::optional<Step> step = GiveCurrentStreak(AdvanceStreak);
  Trace::Assert(step.has_value(), "[No Controlado]: StreakManager: data is null");
  if (!step) return;
  // The bees are read before they are erased. They go to the level through an event, and the rest
  // to the player, so nothing is given twice.
  const int bees = GetAmountOfRewardOnBeesFrom(*step);
  std::erase_if(*step, IsBees);
  RewardData::GiveRewardsToPlayer(*step);
  if (bees > 0) GiveFreeBees(bees);
}

void StreakManager::GiveFreeBees(int bees) {
  const GameFlow* flow = GameFlow::i();
  if (!flow) return Trace::Assert(false, "[No Controlado]: StreakManager: GameFlow.i is null");
  if (!flow->CurrentSession) {
    return Trace::Assert(false,
                         "[No Controlado]: StreakManager: GameFlow.i.CurrentSession is null");
  }
  // The smallest of three limits: 5 bees, 3 allowed at the start and 2 words that accept them give
  // 2.
  const int amount =
      std::min<int>({bees, RemoteConfigManager::GamePlaySettings().BEES_USED_AT_START,
                     flow->CurrentSession->AmountOfWordsAceptingBees()});
  GEvent_Controller_FreeBees_Given{.amountOfFreeBees = amount}.FireEvent();
}

StreakManager::BeesAhead StreakManager::AmountOfGamesForNextBeeReward() {
  const int current = OnTheLadder(CurrentStreak());
  const int beesNow = GetAmountOfCurrentRewardOnBees();
  // Steps with no more bees than now are passed over. If the steps hold 0, 1, 1 and 3 bees and the
  // current one is 1, the answer is 2 games and 3 bees.
  for (int step = current + 1; step <= TopStep(); ++step) {
    const int bees = GetAmountOfRewardOnBeesFrom((*StreakRewards)[step]);
    if (bees > beesNow) return {.games = step - current, .bees = bees};
  }
  return {.bees = beesNow};
}

int StreakManager::GetAmountOfCurrentRewardOnBees() {
  if (StreakRewards->empty()) return 0;
  return GetAmountOfRewardOnBeesFrom((*StreakRewards)[OnTheLadder(CurrentStreak())]);
}

int StreakManager::GetAmountOfRewardOnBeesFrom(const Step& rewards) {
  const auto bees = std::ranges::find_if(rewards, IsBees);
  return bees == rewards.end() ? 0 : bees->Amount;
}

// Zero without a boost, and negative once the boost's end has passed.
TimeSpan StreakManager::StreakBoostReminingTime() {
  const Profile* profile = GetProfile();
  if (!profile || !profile->Streak_Boost_ExpireTime()) return {};
  return profile->Streak_Boost_ExpireTime()->GMTTime - TimeSystem::CreateFakeGMTTime().GMTTime;
}

void StreakManager::SetStreakBoost(int minutes) {
  Profile* profile = GetProfile();
  if (!profile) return;
  // The boost lifts the streak to the top but leaves the last streak as it was, so the ladder can
  // show the climb.
  SetCurrentStreak(OnTheLadder(TopStep()));
  profile->SetStreak_Boost_ExpireTime(
      TimeSystem::CreateFakeGMTTime(TimeSpan::FromMinutes(minutes)));
  GameFlow::SaveThisFrame();
}

}  // namespace quillet
