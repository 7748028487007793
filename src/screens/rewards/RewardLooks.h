#pragma once

#include "meta/rewards/RewardSlateView.h"
#include "screens/kit/Kit.h"

// Pieces that several of the reward screens share.
namespace quillet {

inline constexpr Vec2 kSlateSize{250, 290};

// Makes `tile` a cream card with a place for a picture over an ink pill for the amount.
void FillSlate(RewardSlateView& slate, Node& tile);
// A sweep of light across the image, for its owner to play.
ShineAnimation ShineOver(Image& image, float seconds = 0.7f);

}  // namespace quillet
