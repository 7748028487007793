/*
 * Fills history entries from a level session and converts their times to and from the binary
 * numbers that are stored, since the DateTime members are not in the record.
 */
#include "foundation/persistence/LevelProfile.h"

#include "game/level/LevelSession.h"

namespace quillet {

void LevelProfile_Template::BeforeSave() {
  _sessionStarted_binary = LevelStarted.ToBinary();
  _sessionFinished_binary = LevelFinished.ToBinary();
}

void LevelProfile_Template::AfterLoad() {
  LevelStarted = DateTime::FromBinary(_sessionStarted_binary);
  LevelFinished = DateTime::FromBinary(_sessionFinished_binary);
}

LevelProfile::LevelProfile(const LevelSession& session)
    : LevelProfile(session.Beated(), session.Parameters(), session.Level(), session.Tile()) {
  LevelStarted = session.LevelStarted;
  LevelFinished = session.LevelFinished;
  // A session counts as aborted only when it is neither new nor finished.
  LevelAborted = !session.NewSession && !session.FinishedSession;
}

LevelProfile::LevelProfile(float beated, const LevelParameters& parameters, int level, int tile) {
  Beated = beated;
  Parameters = parameters.WithoutPuzzle();
  Level = level;
  Tile = tile;
}

}  // namespace quillet
