#pragma once

#include <string>

#include "platform/engine/Curve.h"
#include "platform/engine/Node.h"

namespace quillet {

class CanvasGroup;
class Image;
class Text;

// One letter on its way from the preview to a cell. Its node is inactive again once it has landed.
class KeyParticle : public Component {
 public:
  struct Flight {
    std::string character;
    Vec2 start;  // in the world
    Ref<Node> to;
    float delay = 0;  // on its letter, before it flies
    float time = 0;
    Curve curveX;
    Curve curveY;
    float startScale = 1;  // on its letter, so that it covers no other
    float scale = 1;       // on arrival
    Action onArrival;
  };

  Ref<Image> myImage;
  Ref<Text> myText;
  Ref<CanvasGroup> myCG;

  using Component::Animate;
  void Animate(Flight flight) { StartRoutine(Fly(std::move(flight))); }
  // Shown on its letter of the preview, and not yet on its way.
  bool Waiting() const { return node().ActiveSelf() && waiting_; }
  // Leaves its letter now, without waiting for its turn: the preview is showing another word.
  void LeaveNow() { leaving_ = waiting_; }

 private:
  Routine Fly(Flight flight);
  void Approach(const Flight& flight, float progress);

  bool waiting_ = false;
  bool leaving_ = false;
};

}  // namespace quillet
