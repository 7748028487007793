/*
 * Builds the rank bar: a pill with a groove, a fill inside it and a star with the level number at
 * its left end, all handed to UIProgressionSystem.
 */
#include "meta/progression/UIProgressionSystem.h"
#include "screens/kit/Kit.h"
#include "screens/progress/ProgressScreens.h"

namespace quillet {

Node& BuildRankBar(Node& parent) {
  Node& root = parent.AddChild("RankBar").Sized({280, 32});
  auto& bar = root.Add<UIProgressionSystem>();
  bar.isPersistent = true;

  kit::Shape(root, "shape/pill", palette::kShade);
  Node& groove = root.AddChild("Groove").Stretch({36, 4, 4, 4});
  // Anchored and pivoted at the groove's left end, so a wider fill grows to the right.
  bar._expImage =
      kit::Shape(groove, "shape/pill", palette::kMint).Pivoted(kLeft).Span(kBottomLeft, kTopLeft);

  Node& star = kit::Icon(root, "icon/rank_star", 80).At(kLeft, {16, 2});
  bar._levelText = kit::Label(star, "", 30, kWhite).Named("Rank").Stretch({19, 24, 19, 18});
  bar._levelText->Set(&TextStyle::wraps, false);

  // The turn runs from 360 down to 0, so it starts looking upright and ends truly unrotated;
  // "Rest" has no pose to correct it.
  const auto twirl = [&star](float t) {
    star.SetScale(1 + 0.7f * ease::Arch(t));
    star.SetRotation(360 * (1 - ease::InOut(t)));
  };
  bar.newLevelAnimator = star.Add<Animator>()
                             .AddState("Rest", {})
                             .AddState("NewLevel", {.seconds = 0.7f, .pose = twirl});
  return root;
}

}  // namespace quillet
