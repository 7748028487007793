#pragma once

#include "foundation/persistence/ChangedEventHandlers.h"
#include "foundation/persistence/Data.h"
#include "game/ScriptableBBDD/LevelParameters.h"

namespace quillet {

class LevelSession;
extern template class Data<LevelSession>;

// What the session of any kind of level holds: which level it is, when it was played, and what it
// has earned so far.
class LevelSession_Template : public Data<LevelSession> {
 public:
  bool NewSession = true;  // until it is started
  bool RatePopUpOnThisLevel = false;
  bool FinishedSession = false;
  bool LastLevelOnTile = false;
  DateTime LevelStarted = DateTime::Now();
  DateTime LevelFinished = LevelStarted;

  IntChangedEventHandler OnCoinsGainedChanged;
  IntChangedEventHandler OnPowerGainedChanged;
  IntChangedEventHandler OnLevelChanged;
  IntChangedEventHandler OnTileChanged;

  explicit LevelSession_Template(bool saveable = true) : Data(saveable) {}
  LevelSession_Template(bool saveable, int level_id);
  LevelSession_Template(bool saveable, bool newSession, bool finishedSession, int level_id,
                        int level, int tile, int coinsGained, int powerGained);
  LevelSession_Template(bool saveable, bool newSession, bool finishedSession,
                        const LevelParameters& parameters, int level, int tile, int coinsGained,
                        int powerGained);
  LevelSession_Template(const LevelSession_Template& other);

  const LevelParameters& Parameters() const { return _Parameters; }
  virtual void SetParameters(const LevelParameters& parameters);
  // A level that the database lacks leaves empty parameters, and answers false.
  virtual bool SetParameters(int level_id);

  // Level 0 asks for a replay level, and a level without a puzzle borrows one from nearby. A
  // session for which these answer false cannot be played, and must not be saved.
  virtual bool StartSession(int level_id, int level, int tile, bool lastLevel);
  virtual bool StartSession(const LevelParameters& parameters, int level, int tile, bool lastLevel);
  virtual void FireOnStartSession();

  virtual float ResolveBeated() const = 0;
  float Beated() const { return _playerCannotWin ? 0 : ResolveBeated(); }
  virtual bool PlayerWon() const;
  bool PlayerCannotWin() const { return _playerCannotWin; }
  void SetPlayerCannotWin(bool cannotWin) { _playerCannotWin = cannotWin; }

  int CoinsGained() const { return _coinsGained; }
  void SetCoinsGained(int coins) { Change(_coinsGained, coins, OnCoinsGainedChanged); }
  int PowerGained() const { return _powerGained; }
  void SetPowerGained(int power) { Change(_powerGained, power, OnPowerGainedChanged); }
  int Level() const { return _level; }  // its number within its tile of the map
  void SetLevel(int level) { Change(_level, level, OnLevelChanged); }
  int Tile() const { return _tile; }
  void SetTile(int tile) { Change(_tile, tile, OnTileChanged); }

  virtual void BeforeSave();
  virtual void AfterLoad();

 protected:
  // Makes the level out of the parameters, and answers whether that was possible.
  virtual bool BuildLevel() = 0;

 private:
  static void Change(int& field, int value, const IntChangedEventHandler& changed);
  void Begin(bool lastLevel);
  bool BorrowNearbyPuzzle(int level_id);
  void Announce(int level, int tile, bool lastLevel);

  LevelParameters _Parameters;
  bool _playerCannotWin = false;
  int _coinsGained = 0;
  int _powerGained = 0;
  int _level = 0;
  int _tile = 0;
  int64_t _sessionStarted_binary = 0;
  int64_t _sessionFinished_binary = 0;

  QUILLET_RECORD(LevelSession_Template, (Data<LevelSession>), NewSession, RatePopUpOnThisLevel,
                 FinishedSession, _Parameters, LastLevelOnTile, _playerCannotWin, _coinsGained,
                 _powerGained, _level, _tile, _sessionStarted_binary, _sessionFinished_binary);
};

}  // namespace quillet
