#pragma once

#include <cstdint>

#include "game/ScriptableBBDD/LevelParameters.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Record.h"

namespace quillet {

class LevelSession;

// The stored part of one entry of the level history.
class LevelProfile_Template {
 public:
  float Beated = 0;  // how far the level was beaten; an unfinished level has 1 too
  DateTime LevelStarted = DateTime::Now();
  DateTime LevelFinished = LevelStarted;
  bool LevelAborted = false;
  LevelParameters Parameters;
  int Level = 0;
  int Tile = 0;

  bool IsWon(float threshold) const { return Beated >= threshold && !LevelAborted; }

  void BeforeSave();
  void AfterLoad();

 private:
  int64_t _sessionStarted_binary = 0;
  int64_t _sessionFinished_binary = 0;
  QUILLET_RECORD(LevelProfile_Template, (), Beated, LevelAborted, Parameters, Level, Tile,
                 _sessionStarted_binary, _sessionFinished_binary);
};

// One entry of the profile's level history.
class LevelProfile : public LevelProfile_Template {
 public:
  QUILLET_RECORD(LevelProfile, (LevelProfile_Template));

  LevelProfile() = default;
  explicit LevelProfile(const LevelSession& session);
  LevelProfile(float beated, const LevelParameters& parameters, int level, int tile);
};

}  // namespace quillet
