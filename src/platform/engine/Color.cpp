/*
 * Turns colour text into channels from 0 to 1 and back. Names must match exactly, in lower case;
 * hex digits may be of either case.
 */
#include "platform/engine/Color.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/engine/Math.h"

namespace quillet {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, uint32_t> kNames[] = {
      {"black", 0x000000}, {"white", 0xffffff}, {"red", 0xff0000},
      {"green", 0x008000}, {"blue", 0x0000ff},  {"yellow", 0xffff00}};
  for (const auto& [name, rgb] : kNames) {
    if (text == name) return Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;

  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means a character that is no hex digit. Too many digits still reach
  // the end and are refused by the length below.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  switch (text.size() - 1) {
    case 3:
      // One digit spans the whole range: "#f80" gives 1, 8/15 and 0.
      return Color{(bits >> 8) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f};
    case 6:
      return Hex(bits);
    case 8:
      return Hex(bits >> 8, (bits & 255) / 255.f);
    default:
      return std::nullopt;
  }
}

std::string Color::ToHex() const {
  // Clamping keeps each channel at two digits: 1.5 gives ff, and 0.5 rounds to 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace quillet
