#pragma once

#include <string>

#include "foundation/events/ControllerEvents.h"
#include "game/level/board/KeyParticle.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"

namespace quillet {

class CanvasGroup;
class Image;

// Flies the letters of a good word from the preview: to their cells, or to the hidden-words button.
class GameParticles : public Component {
 public:
  float keys_AnimationTime = 0;
  Curve keys_AnimationCurveX;
  Curve keys_AnimationCurveY;
  Pool<KeyParticle> particleKey_pool_Green;
  // Under the letters that wait on the preview for their turn: the preview's pill, narrowing as
  // they leave, so that none waits over the empty sky.
  Ref<Image> tray;
  Ref<CanvasGroup> trayGroup;

  KeyParticle& GiveMeParticleKey() { return particleKey_pool_Green.Take(); }
  void OnEnabled() override;
  void LateUpdate() override;
  // The tray has work only while it shows: the letters' own flights keep the frames coming.
  double IdleSeconds() const override { return trayAlpha_ > 0 ? 0 : Time::kForever; }

 private:
  Routine FlyCorrectWord(GEvent_Controller_UILetterController_WordCorrect event, int wordID,
                         std::string word);
  void ClearThePreview();
  void FlyHiddenWord(const GEvent_Controller_UILetterController_WordHidden& event);
  // The letters leave side by side, centred on the preview.
  void Launch(KeyParticle::Flight flight, const Node& preview, size_t index, size_t count);
  void HoldOnTray(const Node& preview, const KeyParticle& tile, size_t index, size_t count);

  // The pill around the waiting letters, in the world: how far it reaches beyond them, its height,
  // and where its edges are now.
  float trayLeft_ = 0, trayRight_ = 0;
  float trayBottom_ = 0, trayHeight_ = 0;
  Vec2 trayEdges_;
  float trayAlpha_ = 0;
  bool trayHeld_ = false;
};

}  // namespace quillet
