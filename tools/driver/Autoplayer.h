#pragma once

#include <functional>

#include "driver/Driver.h"

namespace quillet {

class Profile;

// Plays as someone who knows every answer and wants no video. Throws DriverError when stuck.
class Autoplayer {
 public:
  explicit Autoplayer(Driver& driver) : driver_(driver) {}

  // For the Driver's `prepare`: saves a profile that has won every earlier level, and has seen the
  // tutorials, the starter kit and today's gift. `adjust` may change it first.
  static void SaveVeteran(int level, const std::function<void(Profile&)>& adjust = {});

  // Waits until the condition holds, and taps away whatever popup opens meanwhile.
  [[nodiscard]] bool TapThrough(const std::function<bool()>& condition);
  // Taps through until a level is being played, and answers its number.
  int ReachLevel();
  // Traces every word that is still to be found.
  void TraceAllWords();

 private:
  Driver& driver_;
};

}  // namespace quillet
