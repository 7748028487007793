#pragma once

#include "platform/media/ParticleSystem.h"
#include "platform/ui/Animator.h"
#include "screens/kit/Basics.h"

// Motion and sparkle. Whatever loops redraws the screen, so keep it off a level at rest.
namespace quillet::kit {

// The node springs up from nothing each time that it is activated. These two own its scale.
Animator& PopIn(Node& node, float delay = 0);
// The node's group fades in from nothing each time that it is activated. It owns the group's alpha.
Animator& FadeIn(Node& node, float seconds);
// The node swells and shrinks gently, to draw the eye.
Animator& Breathe(Node& node);
// A band of light crosses the image now and then.
void Shine(Image& image, float pause = 1.6f);

// Turning rays of light, to put behind a prize.
Widget<Image> Rays(Node& parent, float size, Color color = palette::kHoney.WithAlpha(0.4f));
// The part of a screen that confetti falls within: all of it below `top`, so that it stays clear of
// the level's header. Confetti fades out towards that top rather than being cut there.
Node& ConfettiArea(Node& screen, float top);
// Bursts each time that it is activated: the confetti from where `origin` stands then, within its
// area; the sparkles from their own node.
Widget<ParticleSystem> Confetti(Node& area, Node& origin);
Widget<ParticleSystem> Sparkles(Node& parent, int count, float reach);

}  // namespace quillet::kit
