#pragma once

#include <string>

#include "foundation/events/ControllerEvents.h"
#include "game/level/board/KeyParticle.h"
#include "platform/engine/Template.h"

namespace quillet {

// Flies the letters of a good word from the preview: to their cells, or to the hidden-words button.
class GameParticles : public Component {
 public:
  float keys_AnimationTime = 0;
  Curve keys_AnimationCurveX;
  Curve keys_AnimationCurveY;
  Pool<KeyParticle> particleKey_pool_Green;

  KeyParticle& GiveMeParticleKey() { return particleKey_pool_Green.Take(); }
  void OnEnabled() override;

 private:
  Routine FlyCorrectWord(GEvent_Controller_UILetterController_WordCorrect event, int wordID,
                         std::string word);
  void FlyHiddenWord(const GEvent_Controller_UILetterController_WordHidden& event);
  // The letters leave side by side, centred on the preview.
  void Launch(KeyParticle::Flight flight, const Node& preview, size_t index, size_t count);
};

}  // namespace quillet
