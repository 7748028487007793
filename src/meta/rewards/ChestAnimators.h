#pragma once

#include "platform/media/ParticleSystem.h"
#include "platform/ui/Animator.h"

namespace quillet {

// The effects of one chest picture, for buttons and animation events to set off.
class ChestAnimators : public Component {
 public:
  Ref<Animator> chestAnimator;
  Ref<ParticleSystem> chestParticles;
  Ref<Node> coin;

  void OpenChest() {
    coin->SetActive(true);
    chestAnimator->Play("Open");
  }
  void HideCoin() { coin->SetActive(false); }
  void PlayParticles() { chestParticles->Play(); }
  void Reset() { chestAnimator->Play("Idle"); }
};

}  // namespace quillet
