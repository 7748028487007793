#pragma once

#include "game/level/GameController.h"
#include "game/level/wheel/SingleLetter.h"

namespace quillet {

class BackgroundCanvas;
class GameLineController;
class SoundStore;
class SoundSystem;

// A level for recording videos: a chosen background, nothing before the play, and nothing after.
class GameController_VideoPlayer : public GameController {
 public:
  bool Hidden = false;
  Ref<BackgroundCanvas> backgroundManager;
  Ref<GameLineController> Line;
  int Fondo = 1;  // the rank whose background is shown

  void OnCreated() override;
  void OnStart() override;

 private:
  GCCheckList MakeCheckList() override;
  Routine FireHiddenCoinAnimation(int amount) override;
};

// Sets up the sound of a recording.
class MusicStarter_VideoPlayer : public Component {
 public:
  Ref<SoundSystem> system;
  Ref<SoundStore> store;
  bool music = false;
  bool sound = false;

  void OnCreated() override;
};

// A wheel letter whose trace no popup can cancel.
class SingleLetter_VideoPlayer : public SingleLetter {
 public:
  void Update() override {
    if (draggin) FollowPointer();
  }
};

}  // namespace quillet
