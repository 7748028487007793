// How the game flow brings an old profile up to date, and into step with the saved level.

#include <algorithm>

#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow_Template.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/LevelSession.h"

namespace quillet {
namespace {

bool IsFirstLevelOfTileBeaten(const Profile& profile, int tile) {
  const std::vector<int> levels = DBReader::GetLevelsAtTile(tile);
  // A tile without levels counts as not beaten. The check also keeps min_element from returning an
  // end iterator, which must not be dereferenced.
  if (levels.empty()) return false;
  const int first = *std::min_element(levels.begin(), levels.end());
  return profile.GetHistory_IsLevelBeated(first, GameBehaviour::Current());
}

}  // namespace

void GameFlow_Template::CheckProfileAdaptation() {
  if (VersionCode() == GameBehaviour::kNeverAdapt) return;
  // A profile newer than the game also gets here. CheckVersion then adapts nothing, since its loop
  // only counts upward, and just saves.
  if (VersionCode() != profile_->VersionCode) CheckVersion();
}

void GameFlow_Template::CheckVersion() {
  while (profile_->VersionCode < VersionCode()) {
    // Versions are adapted one at a time: a profile at 10 in a game at 12 gets AdaptGame(11) and
    // then AdaptGame(12). The number rises only after its step has returned.
    AdaptGame(profile_->VersionCode + 1);
    ++profile_->VersionCode;
  }
  SaveNow();
}

void GameFlow_Template::CheckDiscrepancy() {
  if (!SessionInProgress()) return;
  const int session_ID = CurrentSession->Parameters().ID;
  const int profile_ID = profile_->GetNextLevel_ID(/*StraightNext=*/false);
  if (!IsOutOfStep(session_ID, profile_ID)) return;

  switch (GB_FixProfileSessionDiscrepancy()) {
    case FixProfileSessionDiscrepancy::KillSession:
      return SessionDiscard(true);
    case FixProfileSessionDiscrepancy::MatchProfileToSession:
      // Only two numbered levels can be matched, and no history leads beyond the last one.
      if (session_ID <= 0 || profile_ID <= 0 || session_ID > DBReader::GetMaxLevel()) return;
      return FixDiscrepancy_MatchProfile(session_ID, profile_ID);
    case FixProfileSessionDiscrepancy::DontFix:
      return;
  }
}

// Tells whether the saved level contradicts the profile under the rules for unlocking levels. A
// saved level 7 against a next level 5 both differs and is ahead; 3 against 5 only differs. A
// replay does neither, so it can be out of step only in the modes that look at the tile.
bool GameFlow_Template::IsOutOfStep(int session_ID, int profile_ID) const {
  const bool differs = session_ID != kReplayLevel && session_ID != profile_ID;
  const bool ahead = differs && session_ID > profile_ID;
  // With a level selector an earlier level is a valid choice, so only a level ahead of the profile
  // is out of step. Without one, the two must be equal.
  if (!GB_UseLevelsMenu()) return GB_UseLevelSelector() ? ahead : differs;

  const int tile = CurrentSession->Tile();
  switch (GB_UnlockLevelMode()) {
    case UnlockLevelModeEnum::NextLevelForced:
      return differs;
    case UnlockLevelModeEnum::NextLevel:
      return ahead;
    case UnlockLevelModeEnum::AfterFirst:
      // The saved level is in step only if its tile is unlocked and the tile's lowest level is
      // beaten; the level numbers are not compared.
      return !profile_->GetHistory_IsTileUnlocked(tile, Settings()) ||
             !IsFirstLevelOfTileBeaten(*profile_, tile);
    case UnlockLevelModeEnum::AllLevels:
      return !profile_->GetHistory_IsTileUnlocked(tile, Settings());
  }
  return false;
}

// Rewrites the history so that the saved level is the profile's next one.
void GameFlow_Template::FixDiscrepancy_MatchProfile(int session_ID, int profile_ID) {
  FixMatchProfileToSession(session_ID - profile_ID);
  std::vector<LevelProfile>& history = profile_->LevelHistory();
  // A saved level 8 against a next level 5 adds entries for 5, 6 and 7. A level that the database
  // lacks gets plain parameters built from its ID. When the saved level is the lower one, nothing
  // is added.
  for (int id = profile_ID; id < session_ID; ++id) {
    const auto parameters = DBReader::GetLevelParameters(id);
    history.emplace_back(1.f, parameters.value_or(LevelParameters(id, gameSceneName(), 0)), id, 0);
  }
  if (session_ID >= profile_ID) return;
  // A saved level 3 against a next level 5 removes every entry for 3, 4 and 5, both ends included,
  // so level 3 no longer has a history.
  std::erase_if(history, [&](const LevelProfile& entry) {
    return entry.Parameters.ID >= session_ID && entry.Parameters.ID <= profile_ID;
  });
}

}  // namespace quillet
