/*
 * Builds a praise banner and three bursts of particles, and hands them with their colours to one
 * MotivationalWords component. All four start hidden under a root with its own canvas, which puts
 * the praise on its own layer. The banner's animator has a state for each of three tilts.
 */
#include "screens/level/Praise.h"

#include "game/level/board/MotivationalWords.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

// Each look springs in at its own tilt, drifts up and fades.
Animator& AddBannerAnimator(Node& banner) {
  auto& animator = banner.Add<Animator>();
  auto& group = banner.Add<CanvasGroup>();
  // State_0 stands straight, State_1 tilts by 5 and State_2 by -5. The tilt is captured by value,
  // because each pose outlives its turn of the loop.
  for (int look = 0; float tilt : {0.f, 5.f, -5.f}) {
    const auto pose = [&banner, &group, tilt](float t) {
      // The spring ends at t = 0.28, when the banner has risen 30 * 0.28 = 8.4; the fade waits
      // until 0.8.
      banner.SetScale(ease::Spring(ease::Within(t, 0, 0.28f)));
      banner.SetRotation(tilt);
      banner.SetAnchoredPosition({0, 30 * t});
      group.SetAlpha(1 - ease::Within(t, 0.8f, 1));
    };
    animator.AddState("State_" + std::to_string(look++), {.seconds = 1, .pose = pose});
  }
  return animator;
}

Node& AddPuffs(Node& parent, int count, ParticleSystem::Span size, Color color) {
  const auto puffs = kit::Sparkles(parent, count, 90).Sized({360, 10}).Named("Puffs").Hidden();
  // These settings replace the sparkle look, which the flash keeps.
  puffs->settings.sprite = Sprites::Find("shape/glow");
  puffs->settings.colors = {color};
  puffs->settings.size = size;
  puffs->settings.lifetime = 0.9f;
  return puffs;
}

}  // namespace

Node& BuildPraise(Node& parent) {
  Node& root = parent.AddChild("Praise");
  root.Add<Canvas>(Layer::kPraise);
  auto& praise = root.Add<MotivationalWords>();
  praise.haloParticles = AddPuffs(root, 5, {300, 380}, palette::kHoney.WithAlpha(0.45f));
  praise.smokeParticles = AddPuffs(root, 12, {140, 240}, kWhite.WithAlpha(0.55f));
  praise.flashParticles = kit::Sparkles(root, 18, 220).Sized({360, 10}).Hidden();

  const auto banner =
      kit::Label(root, "", 104).Sized({700, 140}).Outlined(palette::kInk, 9).Shadowed().Hidden();
  banner->Format_alias = "heavy";
  praise.wordText = banner;
  praise.animator = AddBannerAnimator(banner);
  praise.fantasticColor = palette::kHoney;
  praise.fantasticOutlineColor = palette::kCoral.Shaded(0.6f);
  praise.niceColor = palette::kMint;
  praise.niceOutlineColor = palette::kLeaf.Shaded(0.45f);
  praise.sweetColor = kWhite;
  praise.sweetOutlineColor = palette::kPlum.Shaded(0.8f);
  return root;
}

}  // namespace quillet
