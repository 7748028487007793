#pragma once

#include "platform/engine/Time.h"
#include "platform/ui/Pointer.h"

namespace quillet {

// Turns presses away from a popup for a moment after it opens. A card may open under a finger
// that was on its way to what stood there before, such as a card that has just closed by itself:
// that tap must not land on the new one. Every popup opens through the manager, which marks it.
class FreshCardGuard : public PressGate {
 public:
  static constexpr double kSeconds = 0.3;

  void MarkOpened() { openedAt_ = Time::Real(); }
  bool TakesPresses() const override { return Time::Real() - openedAt_ >= kSeconds; }

 private:
  double openedAt_ = -kSeconds;
};

}  // namespace quillet
