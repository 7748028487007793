#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace quillet {

class Texture;

// Shows, in its node's image, the screen as it was last drawn: a cover that hides a change of view
// and shows only what the player saw a moment before. The picture is let go of with the node.
class ScreenStill : public Component {
 public:
  ScreenStill();
  ~ScreenStill() override;

  // Takes the picture now, without this still in it; false when there is none to take.
  bool Take();

  double IdleSeconds() const override;
  void OnDisabled() override;

 private:
  struct Still {
    std::unique_ptr<Texture> texture;
    Sprite sprite;
  };
  // The last picture, and the one before it, which a picture of the screen built before the last
  // was taken may still draw from.
  std::unique_ptr<Still> still_, before_;
};

}  // namespace quillet
