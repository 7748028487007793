/*
 * Makes a readable name out of three randomly picked words and the clock's tick count in
 * hexadecimal.
 */
#include "foundation/trace/CrashlyticsNameIDGenerator.h"

#include <fmt/core.h>

#include <array>

#include "foundation/utils/Extensions.h"
#include "platform/engine/DateTime.h"

namespace quillet::CrashlyticsNameIDGenerator {
namespace {

constexpr std::array sizes{"Small",    "Medium", "Large",    "Huge",
                           "Gigantic", "Tiny",   "Enormous", "Colossal"};
constexpr std::array animals{"Dog",     "Cat",      "Rabbit",   "Parrot",  "Lion",
                             "Tiger",   "Elephant", "Bear",     "Wolf",    "Horse",
                             "Giraffe", "Zebra",    "Kangaroo", "Panda",   "Cheetah",
                             "Eagle",   "Shark",    "Whale",    "Dolphin", "Monkey"};
constexpr std::array colors{"Red",    "Blue",   "Green",  "Yellow",  "White",
                            "Black",  "Brown",  "Orange", "Purple",  "Pink",
                            "Gray",   "Gold",   "Silver", "Copper",  "Turquoise",
                            "Indigo", "Violet", "Beige",  "Crimson", "Magenta"};

}  // namespace

std::string GenerateID() {
  const char* size = Extensions::RandomItem(sizes);
  const char* animal = Extensions::RandomItem(animals);
  const char* color = Extensions::RandomItem(colors);
  // The words alone allow only 8 x 20 x 20 = 3200 combinations, so it is mainly the ticks that
  // keep names apart; two names made in the same tick differ only if their words do. The color
  // comes before the animal here, although it is drawn after it.
  return fmt::format("{}_{}_{}_{:x}", size, color, animal, DateTime::Now().Ticks());
}

}  // namespace quillet::CrashlyticsNameIDGenerator
