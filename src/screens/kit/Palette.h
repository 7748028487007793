#pragma once

#include "platform/engine/Color.h"

namespace quillet::palette {

inline constexpr Color kInk = Color::Hex(0x22304a);
inline constexpr Color kSlate = Color::Hex(0x5b6885);  // quieter text on cream
inline constexpr Color kCream = Color::Hex(0xfffaf0);
inline constexpr Color kSand = Color::Hex(0xeadfc6);  // wells and tracks on cream
inline constexpr Color kHoney = Color::Hex(0xffb627);
inline constexpr Color kCoral = Color::Hex(0xf0603c);
inline constexpr Color kLeaf = Color::Hex(0x35b36b);
inline constexpr Color kMint = Color::Hex(0x7be3a0);
inline constexpr Color kSky = Color::Hex(0x3d8fe0);
inline constexpr Color kPlum = Color::Hex(0x8a5bd6);
inline constexpr Color kStone = Color::Hex(0xa3abbb);        // what is switched off
inline constexpr Color kDusk = Color::Hex(0x171a38, 0.72f);  // over the game, behind a popup
inline constexpr Color kShade = kInk.WithAlpha(0.55f);       // behind white text on a picture

}  // namespace quillet::palette
