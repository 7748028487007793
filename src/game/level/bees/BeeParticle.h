#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Curve.h"
#include "platform/engine/Node.h"

namespace quillet {

class UILetter;

// A cell that a bee reacts to as it passes that x, coming from the right.
struct ParticleWatchPoint {
  float xPosition = 0;
  Ref<UILetter> letter;
};

// A bee that wobbles along a word and lands on one of its cells, or, once the player has found the
// word, leaves it. Positions are in the world.
class BeeParticle : public Component {
 public:
  struct Leg {
    Vec2 end;
    float seconds = 0;
    Curve curveX;
    Curve curveY;

    Vec2 At(Vec2 start, float t) const {
      return start + (end - start) * Vec2{Clamp01(curveX(t)), Clamp01(curveY(t))};
    }
  };
  struct Flight {
    float scale = 1;
    Vec2 start;
    Leg approach;
    float wobble = 0;
    Curve wobbleCurve;
    Leg landing;
    std::vector<ParticleWatchPoint> watchPoints;
    std::function<void(UILetter& letter, Vec2 position)> onPassed;
    Ref<UILetter> target;  // where it lands, unless the player finds the word first
    Action onLanded;
  };

  // Afterwards its node is inactive.
  void Fly(Flight flight) { StartRoutine(Travel(std::move(flight))); }

 private:
  Routine Travel(Flight flight);
  Routine FlyOff(float scale);
  void Pass(Flight& flight, bool all) const;
};

}  // namespace quillet
