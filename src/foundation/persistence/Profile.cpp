/*
 * Turns play into lasting progress: finished sessions pay coins and power, hidden words gather
 * until a set is paid, and experience becomes ranks. Sums that could overflow an int are made in
 * 64 bits first. Adding a hidden word or setting the experience asks the game flow to save at the
 * end of the frame, which is why the request may come before the last assignment. Before a save,
 * the live profile also stores the level in play.
 */
#include "foundation/persistence/Profile.h"

#include <algorithm>

#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/DataEvents.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/ScriptableBBDD/EndGameLevelList.h"
#include "game/level/LevelSession.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/progression/ProgressionManager.h"
#include "meta/streak/StreakManager.h"
#include "services/consent/CMP_ProfileData.h"

namespace quillet {

namespace {

template <class Record>
Record& MadeOnFirstUse(std::shared_ptr<Record>& record) {
  if (!record) record = std::make_shared<Record>();
  return *record;
}

}  // namespace

Profile::Profile(std::string profileName, int /*coins*/, int /*power*/, PlayerConfig settings,
                 std::vector<LevelProfile> levels, int version)
    : Profile(version) {
  ProfileName = std::move(profileName);
  Settings = settings;
  SetLevelHistory(std::move(levels));
}

Profile* Profile::instance() { return GameFlow::i() ? GameFlow::i()->GetProfile() : nullptr; }

int Profile::TotalLevelID() {
  const Profile* profile = instance();
  if (!profile) return 0;
  return std::ranges::count_if(profile->LevelHistory(),
                               [](const LevelProfile& entry) { return entry.Beated > 0; });
}

void Profile::BeforeSave() {
  const GameFlow* flow = GameFlow::i();
  // Only the live profile takes the level in play; another profile keeps its LevelInPlay
  // unchanged.
  if (!flow || flow->GetProfile() != this) return;
  const LevelSession* level = flow->CurrentSession.get();
  // Without a saveable level this is reset to null, so that a level that has ended does not linger
  // in the file.
  LevelInPlay = level && level->Saveable ? level->AsJson() : Json();
  StreakManager::NoteStillInUse(*this);
}

void Profile::MergeSessionResults(LevelSession& session, std::optional<Vec2> position) {
  const int64_t perWord = RemoteConfigManager::GamePlaySettings().HIDDEN_REWARD_COINS_PER_WORD;
  // The bonus is added before ClearHidden, after which it would be zero. With 3 words at 5 coins
  // each, a session of 20 coins pays 35.
  session.SetCoinsGained(Saturated(session.CoinsGained() + std::ssize(HiddenSet) * perWord));
  ClearHidden();
  if (auto* currencies = CurrencyManager::i()) {
    currencies->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, session.CoinsGained(),
                                            {.AnimateParticles = position.has_value(),
                                             .Particles_StartPoint = position,
                                             .AnimateCurrencyUI = false});
    currencies->AddCurrency_UpdateUIAnimate(CurrencyManager::POWER, session.PowerGained());
  }
  ProgressionManager::Check(session.Parameters().ID);
  Trace::Log("GF: Sesión Mergeada con Exito...");
}

int Profile::Endgame_GetListedRandomLevelID() {
  return MadeOnFirstUse(endgameList)
      .GetRandomID(DBReader::GetMaxLevel(), Localization::SelectedCode());
}

int Profile::Endgame_GetListedRandomLevelID_Nearby(int levelID, int maxRange, int min) {
  return MadeOnFirstUse(endgameList)
      .GetRandomID_Nearby(DBReader::GetMaxLevel(), Localization::SelectedCode(), levelID, maxRange,
                          min);
}

// With 100 needed, an exp of 250 raises the rank by one and leaves 50, while 99 is stored as it
// is. When the need is zero the modulo is skipped, as it would divide by zero, and the experience
// stays as given.
void Profile::SetCurrentExp(int exp) {
  _currentExp = exp;
  GameFlow::SaveThisFrame();
  const int needed = RemoteConfigManager::ProgressionSettings().EXP_TO_NEXT_LEVEL;
  if (exp < needed) return;
  _currentLevel = Saturated(int64_t{_currentLevel} + 1);
  if (needed > 0) _currentExp %= needed;
}

void Profile::Cheat_SetRankAndExp(int exp, int rank) {
  _currentExp = exp;
  _currentLevel = rank;
}

void Profile::FireUpdateExp(bool newLevel) const {
  GEvent_Data_Exp{.exp = _currentExp, .level = _currentLevel, .newLevel = newLevel}.FireEvent();
}

AddHiddenResult Profile::AddHiddenSet(std::string_view word) {
  const bool repeated = std::ranges::count(HiddenSet, word) > 0;
  if (!repeated) HiddenSet.emplace_back(word);
  // Worked out again even for a repeated word, so the light follows the set's size.
  HiddenLightActive = IsHiddenCompleted();
  GameFlow::SaveThisFrame();
  if (repeated) return AddHiddenResult::NotAdded_Repeated;
  return IsHiddenCompleted() ? AddHiddenResult::Added_SetCompleted : AddHiddenResult::Added;
}

void Profile::FinishHidden() {
  if (!IsHiddenCompleted()) return;
  // Cleared before paying, so a second call finds an incomplete set and pays nothing.
  ClearHidden();
  if (auto* currencies = CurrencyManager::i()) {
    currencies->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, HiddenReward);
  }
  GEvent_Data_OnHiddenFinished{.RewardAmount = HiddenReward}.FireEvent(
      "Data: Hidden Cleared and Finished");
}

ProgresionProfile& Profile::Progression() { return MadeOnFirstUse(_prog); }

IAP_Sale& Profile::Sale() { return _sale ? *_sale : _sale.emplace(); }

OstrelCMP::Data::CMP_ProfileData& Profile::CMPProfileData() {
  return MadeOnFirstUse(cMPProfileData);
}

}  // namespace quillet
