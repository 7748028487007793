#pragma once

#include "screens/kit/Basics.h"

// Widgets that show an amount.
namespace quillet::kit {

struct AmountWidget : WidgetBase<AmountWidget, LocalizationText> {
  using WidgetBase::WidgetBase;

  Image* face = nullptr;
  Image* icon = nullptr;
};

// An icon and a number on a dark pill, 310 by 88. `rightRoom` is kept free, as for a plus button.
AmountWidget Counter(Node& parent, std::string_view icon, float rightRoom = 24);
// A reward on a tile, 220 by 250: its picture above its amount.
AmountWidget RewardSlate(Node& parent, Color color = palette::kCream);
// Its image is the fill: call SetFillAmount on it.
Widget<Image> ProgressBar(Node& parent, Vec2 size, Color fill = palette::kMint,
                          Color track = palette::kShade);

}  // namespace quillet::kit
