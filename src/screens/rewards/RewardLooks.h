#pragma once

#include "meta/rewards/RewardPanel.h"
#include "meta/rewards/RewardSlateView.h"
#include "screens/kit/Kit.h"

// Pieces that several of the reward screens share.
namespace quillet {

inline constexpr Vec2 kSlateSize{250, 290};

// Makes `tile` a cream card with a place for a picture over an ink pill for the amount.
void FillSlate(RewardSlateView& slate, Node& tile);
// A sweep of light across the image, for its owner to play. `width` is the band's share of the
// image; a narrow one glints across a title without washing out its letters.
ShineAnimation ShineOver(Image& image, float seconds = 0.7f, float width = 0.3f);
// Makes the node spring up while the boolean is true, and shrink away when it is not. `arrived`
// runs at the end of each entrance. The animator owns the node's scale.
Animator& Entrance(Node& node, const std::string& boolean, Action arrived = {});
// A video button above a plain one, 640 by 330 together.
kit::Widget<RewardPanel> BuildRewardPanel(Node& parent, std::string declineText);

}  // namespace quillet
