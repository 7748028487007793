/*
 * Turns a level id or ready-made parameters into a playable level, and holds its progress. Both
 * StartSession overloads take the same steps: Begin stamps the start, the parameters are set,
 * BuildLevel makes the level from them, and Announce publishes it; only the overload by id falls
 * back on another level's puzzle. Counters change through Change, so listeners hear of real
 * differences only, and the two times travel through binary fields around a save.
 */
#include "game/level/LevelSession_Template.h"

#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/LevelSession.h"

namespace quillet {
namespace {

// Bounds the search, since a random draw may again name a level that cannot be built.
constexpr int kNearbyTries = 299;
// A borrowed puzzle is at first this many levels away: similar, but not one just played.
constexpr int kNearestLevel = 5;
constexpr int kFarthestLevel = 15;

}  // namespace

LevelSession_Template::LevelSession_Template(bool saveable, int level_id)
    : LevelSession_Template(saveable, true, false, level_id, 0, 0, 0, 0) {}

LevelSession_Template::LevelSession_Template(bool saveable, bool newSession, bool finishedSession,
                                             int level_id, int level, int tile, int coinsGained,
                                             int powerGained)
    : LevelSession_Template(saveable, newSession, finishedSession, LevelParameters(), level, tile,
                            coinsGained, powerGained) {
  // Looked up in the body, after the delegated constructor has filled the session with empty
  // parameters. The explicit class name shows that no override in a derived class runs during
  // construction.
  LevelSession_Template::SetParameters(level_id);
}

LevelSession_Template::LevelSession_Template(bool saveable, bool newSession, bool finishedSession,
                                             const LevelParameters& parameters, int level, int tile,
                                             int coinsGained, int powerGained)
    : Data(saveable),
      NewSession(newSession),
      FinishedSession(finishedSession),
      _Parameters(parameters.WithoutPuzzle()),
      _coinsGained(coinsGained),
      _powerGained(powerGained),
      _level(level),
      _tile(tile) {}

LevelSession_Template::LevelSession_Template(const LevelSession_Template& other)
    : LevelSession_Template(other.Saveable, other.NewSession, other.FinishedSession,
                            other._Parameters, other._level, other._tile, other._coinsGained,
                            other._powerGained) {
  // The delegated constructor has no parameters for these, so they are copied by hand. The change
  // handlers are not copied: listeners of the original do not hear the copy.
  FirstSave = other.FirstSave;
  RatePopUpOnThisLevel = other.RatePopUpOnThisLevel;
  LevelStarted = other.LevelStarted;
  LevelFinished = other.LevelFinished;
  _playerCannotWin = other._playerCannotWin;
}

void LevelSession_Template::SetParameters(const LevelParameters& parameters) {
  _Parameters = parameters.WithoutPuzzle();
}

// Unlike the overload above, this keeps the database's entry as it is, without passing it through
// WithoutPuzzle.
bool LevelSession_Template::SetParameters(int level_id) {
  const std::optional<LevelParameters> parameters = DBReader::GetLevelParameters(level_id);
  // Assigned even when the lookup fails, so that an earlier level's parameters do not linger.
  _Parameters = parameters.value_or(LevelParameters());
  return parameters.has_value();
}

bool LevelSession_Template::StartSession(int level_id, int level, int tile, bool lastLevel) {
  Begin(lastLevel);
  Profile* profile = Profile::instance();
  const bool replay = level_id == Profile::kReplayLevel && profile;
  const int source = replay ? profile->Endgame_GetListedRandomLevelID() : level_id;
  // BuildLevel runs only once parameters were found, and borrowing only if either step failed.
  if (!(SetParameters(source) && BuildLevel()) && !BorrowNearbyPuzzle(level_id)) return false;
  // A replay or a loan leaves the source's parameters here, so the id asked for is put back: level
  // 120 playing the puzzle of 127 still has ID 120. It must follow the borrowing, which overwrites
  // _Parameters at each try.
  _Parameters.ID = level_id;
  Announce(level, tile, lastLevel);
  return true;
}

bool LevelSession_Template::StartSession(const LevelParameters& parameters, int level, int tile,
                                         bool lastLevel) {
  Begin(lastLevel);
  SetParameters(parameters);
  if (!BuildLevel()) return false;
  Announce(level, tile, lastLevel);
  return true;
}

// Runs before it is known whether the level can be built, so a start that answers false has still
// cleared NewSession and moved LevelStarted.
void LevelSession_Template::Begin(bool lastLevel) {
  Trace::LogFormat("GF: StartSession! LastLevel=={}", lastLevel ? "True" : "False");
  LevelStarted = DateTime::Now();
  NewSession = false;
}

bool LevelSession_Template::BorrowNearbyPuzzle(int level_id) {
  Profile* profile = Profile::instance();
  // Without a profile there is nothing to draw from, and the loop ends at once with the error
  // below.
  for (int tries = 0; profile && tries < kNearbyTries; ++tries) {
    const int nearby =
        profile->Endgame_GetListedRandomLevelID_Nearby(level_id, kFarthestLevel, kNearestLevel);
    if (SetParameters(nearby) && BuildLevel()) return true;
  }
  Trace::LogErrorFormat("LevelSession: Failed while lookinf for PuzzleID for level: LevelID => {}",
                        level_id);
  return false;
}

// Level and tile are set before the start is announced, so that whoever reacts to it reads the new
// position.
void LevelSession_Template::Announce(int level, int tile, bool lastLevel) {
  SetLevel(level);
  SetTile(tile);
  LastLevelOnTile = lastLevel;
  FireOnStartSession();
}

void LevelSession_Template::FireOnStartSession() {
  if (GameFlow* flow = GameFlow::i()) flow->FireOnStartSession();
}

// Reaching the threshold exactly is a win. This reads ResolveBeated directly, which
// _playerCannotWin does not turn to 0 as it does in Beated.
bool LevelSession_Template::PlayerWon() const {
  return ResolveBeated() >= GameFlow::GB_LevelWonThreshold();
}

// The exchange stores the value before the handlers fire, so they already read the new one.
// Setting 30 over 30 fires nothing.
void LevelSession_Template::Change(int& field, int value, const IntChangedEventHandler& changed) {
  if (std::exchange(field, value) != value) changed.Fire(value);
}

// The record lists only the binary twins of the two times, so this must run before the fields are
// written, and AfterLoad once they are read.
void LevelSession_Template::BeforeSave() {
  _sessionStarted_binary = LevelStarted.ToBinary();
  _sessionFinished_binary = LevelFinished.ToBinary();
}

void LevelSession_Template::AfterLoad() {
  LevelStarted = DateTime::FromBinary(_sessionStarted_binary);
  LevelFinished = DateTime::FromBinary(_sessionFinished_binary);
}

}  // namespace quillet
