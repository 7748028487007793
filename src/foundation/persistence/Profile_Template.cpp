/*
 * Answers from the level history which levels are won, which are open and which comes next. The
 * queries scan the history in full, with the thresholds of the current GameBehaviour or the
 * caller's, and several return pointers into it, which hold only until the history changes.
 * Choosing the next level is more than a query: past the last level it runs EndGame, which can
 * empty the history. The rest keeps one-time facts such as completed tutorials, the first share
 * and the player's id.
 */
#include "foundation/persistence/Profile_Template.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

#include "foundation/trace/CrashlyticsNameIDGenerator.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameBehaviour.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/DBReader.h"

namespace quillet {

namespace {

const GameBehaviour& Rules() { return GameBehaviour::Current(); }

// An id from a damaged file may be the largest int.
int LevelAfter(int id) { return id < std::numeric_limits<int>::max() ? id + 1 : id; }

// The history's order tells which is latest. Its times do not: the clock can be set back.
const LevelProfile* Latest(const Profile_Template::Entries& entries) {
  return entries.empty() ? nullptr : entries.back();
}

}  // namespace

// A copy takes only what is listed. The completed tutorials, the no-ads flag, the first-share
// mark, the gift time and the player's id are left out and start at their defaults, and
// Settings.Copy() turns the ads toggle back on.
Profile_Template::Profile_Template(const Profile_Template& p)
    : Data(p),
      VersionCode(p.VersionCode),
      NewProfile(p.NewProfile),
      ProfileName(p.ProfileName),
      Settings(p.Settings.Copy()),
      QuestLightActive(p.QuestLightActive),
      Currency(p.Currency),
      RatePopUpSeen(p.RatePopUpSeen),
      _LevelHistory(p._LevelHistory) {}

int Profile_Template::GetIndexLastLevel() const {
  return _LevelHistory.empty() ? -1 : _LevelHistory.back().Parameters.ID;
}

bool Profile_Template::GameBeated() const {
  return GetHistory_GreaterLevelEverBeated(Rules().LevelWonThreshold).value_or(0) >=
         DBReader::GetMaxLevel();
}

Profile_Template::Entries Profile_Template::GetHistory_LevelsAboveBeated(float threshold) const {
  Entries won;
  for (const LevelProfile& entry : _LevelHistory) {
    if (entry.IsWon(threshold)) won.push_back(&entry);
  }
  return won;
}

Profile_Template::Entries Profile_Template::GetHistory_LevelsAboveBeated_NotEndgame(
    float threshold) const {
  Entries won = GetHistory_LevelsAboveBeated(threshold);
  std::erase_if(won,
                [](const LevelProfile* entry) { return entry->Parameters.ID == kReplayLevel; });
  return won;
}

int Profile_Template::GetHistory_DistinctLevelsCompleted(float threshold) const {
  return std::ranges::count_if(_LevelHistory,
                               [=](const LevelProfile& entry) { return entry.IsWon(threshold); });
}

const LevelProfile* Profile_Template::GetHistory_MostRecentBeated(float threshold) const {
  return Latest(GetHistory_LevelsAboveBeated_NotEndgame(threshold));
}

const LevelProfile* Profile_Template::GetHistory_MostRecentBeated_OnTile(int tile,
                                                                         float threshold) const {
  Entries won = GetHistory_LevelsAboveBeated(threshold);
  std::erase_if(won,
                [=](const LevelProfile* entry) { return entry->Parameters.ParentLevel != tile; });
  return Latest(won);
}

// Empty when nothing was won, which the callers here turn into 0 or 1. value_or(id) lets the first
// win stand as it is, so even a negative id is reported.
std::optional<int> Profile_Template::GetHistory_GreaterLevelEverBeated(
    float BeatedThreshold) const {
  std::optional<int> greatest;
  for (const LevelProfile& entry : _LevelHistory) {
    const int id = entry.Parameters.ID;
    if (entry.IsWon(BeatedThreshold)) greatest = std::max(greatest.value_or(id), id);
  }
  return greatest;
}

bool Profile_Template::GetHistory_IsLevelBeated(int levelID, const GameBehaviour& gb) const {
  return std::ranges::any_of(_LevelHistory, [&](const LevelProfile& entry) {
    return entry.Parameters.ID == levelID && entry.Beated > gb.LevelWonThreshold;
  });
}

bool Profile_Template::GetHistory_IsTileUnlocked(int tile, const GameBehaviour& gb) const {
  if (tile <= 1) return true;
  if (_LevelHistory.empty()) return false;
  // The previous tile decides. Each of its levels counts once however often it was beaten. In
  // XStars mode with xStars at 3, three beaten levels open the tile; otherwise the whole list is
  // needed.
  const std::vector<int> levels = DBReader::GetLevelsAtTile(tile - 1);
  const auto beaten = std::ranges::count_if(levels, [&](int id) {
    return std::ranges::any_of(_LevelHistory, [&](const LevelProfile& entry) {
      return entry.Parameters.ID == id && entry.Beated >= gb.LevelWonThreshold;
    });
  });
  return beaten >=
         (gb.UnlockTileMode == UnlockTileModeEnum::XStars ? gb.xStars : std::ssize(levels));
}

std::vector<int> Profile_Template::GetLevelsAvalaible() const {
  std::set<int> levels;
  for (const LevelProfile* entry : GetHistory_LevelsAboveBeated(Rules().LevelWonThreshold)) {
    levels.insert(entry->Parameters.ID);
  }
  // The set is sorted, so its last element is the highest level won. Wins on 1 and 3 give 1, 3, 4;
  // with no wins the answer is just 1.
  levels.insert(LevelAfter(levels.empty() ? 0 : *levels.rbegin()));
  return {levels.begin(), levels.end()};
}

std::vector<int> Profile_Template::GetAllLevelsInLevelParameters() const {
  // The clamp to 0 keeps a negative maximum from becoming a huge vector size.
  std::vector<int> levels(std::max(DBReader::GetMaxLevel(), 0));
  std::iota(levels.begin(), levels.end(), 1);
  return levels;
}

// May change the profile, as its last step calls EndGame. StraightNext goes by the most recent
// win, whatever rule is configured.
int Profile_Template::GetNextLevel_ID(bool StraightNext) {
  using enum NextLevelBehaviourEnum;
  const GameBehaviour& rules = Rules();
  if (rules.EndGame_Behaviour == EndGameBehaviourEnum::LoadLevel0 && GameBeated()) {
    return kReplayLevel;
  }

  const LevelProfile* recent = GetHistory_MostRecentBeated(rules.LevelWonThreshold);
  const NextLevelBehaviourEnum rule = StraightNext ? MostRecentSession : rules.NextLevelBehaviour;
  int last = 1;
  if (rule == MostRecentSession) {
    if (!recent) return 1;
    last = recent->Parameters.ID;
  } else if (rule == GreaterLevelEverBeated) {
    last = GetHistory_GreaterLevelEverBeated(rules.LevelWonThreshold).value_or(1);
  }
  // When the highest win is the last level, play goes on from the most recent win instead. With 50
  // levels, a win on 50 and a latest win on 12, the next is 13.
  if (last >= DBReader::GetMaxLevel() && rules.NextLevelBehaviour == GreaterLevelEverBeated &&
      recent) {
    last = recent->Parameters.ID;
  }
  if (last < DBReader::GetMaxLevel()) return last + 1;

  Trace::Log("ENDGAME: No hay mas niveles");
  return GetNextLevel_AfterLastLevel(StraightNext);
}

int Profile_Template::GetNextLevel_AfterLastLevel(bool isStraightNext) {
  // EndGame comes first, and in reset mode it empties the history even when the answer below is
  // the menu or the map. Entry pointers taken earlier are then invalid.
  EndGame();
  const int level = GetNextLevel_Endgame();
  const auto scene = Rules().EndGame_SceneToLoad;
  if (isStraightNext && scene == EndGameBehaviourSceneLoadEnum::GoToHome) {
    Trace::Log("ENDGAME: AfterLastLevel: -2, al Home");
    return kMenu;
  }
  if (isStraightNext && scene == EndGameBehaviourSceneLoadEnum::GoToMap) {
    Trace::Log("ENDGAME: AfterLastLevel: -3, al Mapa");
    return kLevelMap;
  }
  Trace::LogFormat("ENDGAME: AfterLastLevel: {}", level);
  return level;
}

int Profile_Template::GetNextLevel_Endgame() {
  if (Rules().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) return 1;
  Trace::Log("ENDGAME: endgame ya fue alcanzado, cargando nivel 0!");
  return kReplayLevel;
}

void Profile_Template::EndGame() {
  Trace::Log("ENDGAME: Marco Perfil como pasado");
  if (Rules().EndGame_Behaviour == EndGameBehaviourEnum::ResetProfileLevels) {
    Trace::Log("ENDGAME: Limpiando Historico de niveles: El jugador vuelve a empezar!");
    _LevelHistory.clear();
  }
  // The hook runs after the clearing, so in reset mode an override sees the emptied history.
  EndGameHappened();
}

bool Profile_Template::IsTutorialCompleted(std::string_view tutorialAlias) const {
  return std::ranges::count(_TutorialsCompleted, tutorialAlias) > 0;
}

bool Profile_Template::CompleteTutorial(std::string_view tutorialAlias) {
  if (IsTutorialCompleted(tutorialAlias)) {
    Trace::Log("This tutorial was already completed");
    return false;
  }
  _TutorialsCompleted.emplace_back(tutorialAlias);
  return true;
}

void Profile_Template::SetNoAds(bool noAds) {
  // Only the change from off to on touches the ads toggle. Passing true again keeps a toggle that
  // was switched on since, and passing false does not switch it on.
  if (noAds && !_NoAds) Settings.SetAdsActive(false);
  _NoAds = noAds;
}

void Profile_Template::Shared(bool DoAnimate, Vec2 clickPosition) {
  // The mark is set before the reward is given, so even a reward that shares again is given once.
  if (!std::exchange(_firstTimeShare, true)) FirstTimeShareReward(DoAnimate, clickPosition);
}

// What is made on first use is saved in that frame, so that a kill soon after a first start finds
// the same player, as a quit would.
const std::string& Profile_Template::CrashlyticsUserID() {
  if (_crashlyticsID.empty()) {
    _crashlyticsID = CrashlyticsNameIDGenerator::GenerateID();
    GameFlow::SaveThisFrame();
  }
  return _crashlyticsID;
}

const TimeState& Profile_Template::LastGivenGiftTime() {
  if (!_LastGivenGiftTime) {
    const DateTime longEnoughAgo = DateTime::Now().AddDays(-2);
    _LastGivenGiftTime.emplace(longEnoughAgo, longEnoughAgo, longEnoughAgo);
    GameFlow::SaveThisFrame();
  }
  return *_LastGivenGiftTime;
}

}  // namespace quillet
