/*
 * Draws the rank and the experience bar, first from the profile and then from experience events. A
 * persistent bar listens for those events, and each one starts a routine that slides the bar and
 * only then changes the number. The first persistent bar to start is the one whose position
 * GetLevelPosition answers.
 */
#include "meta/progression/UIProgressionSystem.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/DataEvents.h"
#include "foundation/persistence/Profile.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"

namespace quillet {
namespace {

constexpr float kFullBarSeconds = 0.5f;

int ExperiencePerRank() { return RemoteConfigManager::ProgressionSettings().EXP_TO_NEXT_LEVEL; }

}  // namespace

Vec2 UIProgressionSystem::GetLevelPosition() {
  if (!*_instance) return Camera::ViewportToWorld(kTop);
  return (*_instance)->_levelText->node().WorldPosition();
}

void UIProgressionSystem::OnStart() {
  if (isPersistent) {
    if (!*_instance) _instance = this;
    GEvent_Data_Exp::RegisterListener(this, &UIProgressionSystem::ExperienceArrived);
  }
  _expImage->SetSize(kHorizontal, WidthOf(Profile::instance()->CurrentExp()));
  ShowRank(Profile::instance()->CurrentRank());
}

void UIProgressionSystem::ExperienceArrived(const GEvent_Data_Exp& gain) {
  // On a new rank the bar aims at a whole rank's width whatever gain.exp says, and _Animate
  // empties it afterwards.
  const float width = WidthOf(gain.newLevel ? ExperiencePerRank() : gain.exp);
  StartRoutine(_Animate(width, gain.level, gain.newLevel));
}

Routine UIProgressionSystem::_Animate(float targetWidth, int rank, bool newLevel) {
  // Read once before the tween, so that each step blends from the same width and not from the one
  // just set.
  const float start = _expImage->Size().x;
  co_await Tween(_animatedTime,
                 [&](float t) { _expImage->SetSize(kHorizontal, Lerp(start, targetWidth, t)); });
  if (newLevel) {
    newLevelAnimator->Play("NewLevel");
    co_await Seconds(kFullBarSeconds);
    _expImage->SetSize(kHorizontal, 0);
  }
  ShowRank(rank);
}

float UIProgressionSystem::WidthOf(int experience) const {
  return _expImage->Parent()->Size().x * Progress(experience, ExperiencePerRank());
}

void UIProgressionSystem::ShowRank(int rank) {
  _levelText->SetText(std::to_string(rank));
  if (!_nextLevelText) return;
  // Widened before the addition, because the highest int plus 1 would overflow.
  _nextLevelText->SetText(std::to_string(int64_t{Profile::instance()->CurrentRank()} + 1));
}

}  // namespace quillet
