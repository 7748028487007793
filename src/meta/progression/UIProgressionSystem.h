#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"

namespace quillet {

class Animator;
class Text;
struct GEvent_Data_Exp;

// The bar that shows the player's rank and the experience towards the next one.
class UIProgressionSystem : public Component {
 public:
  Ref<Text> _levelText;
  Ref<Text> _nextLevelText;  // optional
  Ref<Node> _expImage;       // at most as wide as its parent
  float _animatedTime = 0.5f;
  bool isPersistent = false;       // only such a bar follows the experience as it arrives
  Ref<Animator> newLevelAnimator;  // with the state "NewLevel"

  // Where experience flies to, in the world. Without a bar, the top of the screen.
  static Vec2 GetLevelPosition();

  void OnStart() override;

 private:
  Routine _Animate(float targetWidth, int rank, bool newLevel);
  void ExperienceArrived(const GEvent_Data_Exp& gain);
  float WidthOf(int experience) const;
  void ShowRank(int rank);

  static inline PerRun<Ref<UIProgressionSystem>> _instance;
};

}  // namespace quillet
