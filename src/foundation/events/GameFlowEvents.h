#pragma once

#include <memory>

#include "foundation/events/GEvent.h"

// The steps of the game from scene to scene and from level to level.
namespace quillet {

class LevelSession;

struct GEvent_GF_NewUser : GEvent<GEvent_GF_NewUser> {
  std::string lang;
};

struct GEvent_GF_SceneChange : GEvent<GEvent_GF_SceneChange> {
  std::string sceneName;
};

struct GEvent_GF_PlayerGoesIntoNewSession : GEvent<GEvent_GF_PlayerGoesIntoNewSession> {
  int level_id = 0;
  int puzzle_id = 0;
};

struct GEvent_GF_AfterSplash : GEvent<GEvent_GF_AfterSplash> {};

struct GEvent_GF_PlayerFinishSession : GEvent<GEvent_GF_PlayerFinishSession> {
  std::shared_ptr<LevelSession> session;
  int CurrentCoins = 0;
  int CurrentRockets = 0;
  int CurrentBullseye = 0;
  int level = 0;
};

}  // namespace quillet
