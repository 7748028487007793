/*
 * Keeps a per-run list of the enabled tutorials and drives each one from entrance to exit.
 * StartTutorial shows the panel and hands its components one shared report callback; when the last
 * has reported, Started fires the event and runs the queued callbacks. FinishTutorial only records
 * the wish, and FinishIfDue, which Update calls too, acts on it once no component animates. The
 * exit collects reports the same way and ends in Finished.
 */
#include "menus/tutorials/Tutorial.h"

#include <algorithm>

#include "Ads/AdManager.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "menus/tutorials/TutorialComponent.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"

namespace quillet {
namespace {

PerRun<std::vector<Ref<Tutorial>>> registry;

void CallAllOnce(std::vector<Action>& callbacks) {
  // The list is emptied before the first callback runs, so a callback may queue new ones, which
  // then wait for the next time.
  for (Action& callback : std::exchange(callbacks, {})) CallOnce(callback);
}

void Aim(const std::vector<Ref<TutorialComponent>>& components, AnimPositionType type, Node& at) {
  for (TutorialComponent* component : components) {
    if (auto* aimed = dynamic_cast<ITutorialComponentHasTarget*>(component)) {
      aimed->Target().Set(type, at);
    }
  }
}

}  // namespace

auto Tutorial::_RegisterTutorial(Tutorial* tut) -> RegisterTutorialResolutionEnum {
  using enum RegisterTutorialResolutionEnum;
  if (!tut) return TutorialIsNull;
  if (IsTutorial(tut->Alias)) return TutorialNameRepeated;
  registry->emplace_back(tut);
  return Sucess;
}

auto Tutorial::_UnregisterTutorial(const Tutorial* tut) -> UnRegisterTutorialResolutionEnum {
  return tut ? _UnregisterTutorial(tut->Alias) : UnRegisterTutorialResolutionEnum::TutorialIsNull;
}

auto Tutorial::_UnregisterTutorial(std::string_view alias) -> UnRegisterTutorialResolutionEnum {
  using enum UnRegisterTutorialResolutionEnum;
  const Tutorial* holder = GetTutorial(alias);
  // Null entries go too; for an unknown alias `holder` is null and nothing else is erased.
  std::erase_if(*registry, [holder](const Tutorial* tut) { return !tut || tut == holder; });
  return holder ? Sucess : TutorialDidntExitsAlready;
}

Tutorial* Tutorial::GetTutorial(std::string_view alias) {
  for (Tutorial* tut : *registry) {
    if (tut && tut->Alias == alias) return tut;
  }
  return nullptr;
}

bool Tutorial::IsTutorialActive(std::string_view alias) {
  const Tutorial* tut = GetTutorial(alias);
  return tut && tut->isActive();
}

bool Tutorial::IsAnyTutorialActive() { return !ActiveTutorials().empty(); }

std::vector<Ref<Tutorial>> Tutorial::ActiveTutorials() {
  std::vector<Ref<Tutorial>> active;
  for (Tutorial* tut : *registry) {
    if (tut && tut->isActive()) active.emplace_back(tut);
  }
  return active;
}

std::vector<Ref<Tutorial>> Tutorial::AllTutorials() {
  std::erase(*registry, nullptr);
  return *registry;
}

bool Tutorial::isActive() const { return MainPanel && MainPanel->ActiveSelf(); }

bool Tutorial::isAnimating() const {
  return std::ranges::any_of(Components, [](auto component) { return component->IsAnimating(); });
}

void Tutorial::SetTarget_UIElement(Node& Target) {
  Aim(Components, AnimPositionType::UI_Element, Target);
}

void Tutorial::SetTarget_WorldElement(Node& Target) {
  Aim(Components, AnimPositionType::World_Element, Target);
}

void Tutorial::StartTutorial(Action AfterAnimationsCallback, Action WhenTutorialFinishesCallback) {
  if (isActive()) {
    return Trace::LogWarningFormat("Tutorial '{}': Ha sido llamado. Pero ya estaba activo!.",
                                   Alias);
  }
  // Copied, because the branch without components still needs it below.
  _AfterAnimationsCallback.push_back(AfterAnimationsCallback);
  _WhenTutorialFinishesCallback.push_back(std::move(WhenTutorialFinishesCallback));
  MainPanel->SetActive(true);
  AdManager::Banner_Hide();
  if (Components.empty()) {
    Trace::LogErrorFormat("Tutorial '{}': No hay componentes!. Abortando Tutorial", Alias);
    return FinishTutorial(std::move(AfterAnimationsCallback));
  }
  // A component may report from inside StartComponent, so the full count has to stand before the
  // loop begins.
  const Action report = AfterAllReports(&Tutorial::Started);
  for (TutorialComponent* component : Components) component->StartComponent(*this, report);
}

Action Tutorial::AfterAllReports(void (Tutorial::*next)()) {
  reportsOwed_ = Components.size();
  // With three components the count goes 3, 2, 1, 0 and the third report calls `next`. A component
  // that waits a frame before it comes in does not count as animating, so a finish can begin
  // first; its late start report then carries an old round and is not taken for an exit.
  return [self = Ref(this), round = ++round_, next] {
    if (self && self->round_ == round && --self->reportsOwed_ == 0) (*self.*next)();
  };
}

void Tutorial::Started() {
  for (TutorialComponent* component : Components) component->TutorialStartedAfterAnimations();
  StartedTutorialEvent.Fire();
  CallAllOnce(_AfterAnimationsCallback);
  FinishIfDue();
}

void Tutorial::FinishTutorial(Action afterAnimationsCallback) {
  Log::Info("Finishing Tutorial");
  _WhenTutorialFinishesCallback.push_back(std::move(afterAnimationsCallback));
  // While the exit runs, another request adds only its callback, which runs when that exit ends.
  SetToFinish = !finishing_;
  FinishIfDue();
}

void Tutorial::FinishIfDue() {
  if (!SetToFinish || isAnimating()) return;
  SetToFinish = false;
  if (AutoMarkCompleted) MarkTutorialAsCompleted();
  if (Components.empty()) return Finished();
  // Set before the loop, since components without an exit animation report at once and Finished
  // may clear the flag inside it. Set afterwards, it would stay true and block later finishes.
  finishing_ = true;
  const Action report = AfterAllReports(&Tutorial::Finished);
  for (TutorialComponent* component : Components) component->EndComponent(report);
}

void Tutorial::Finished() {
  // Hidden first, so that listeners and callbacks find the tutorial inactive and can start it
  // again.
  Hide();
  FinishedTutorialEvent.Fire();
  CallAllOnce(_WhenTutorialFinishesCallback);
}

void Tutorial::CancelTutorial(bool fireEvents) {
  if (!fireEvents) return Hide();
  Log::Info("Canceling Tutorial");
  Finished();
}

void Tutorial::Hide() {
  SetToFinish = finishing_ = false;
  for (TutorialComponent* component : Components) component->TutorialFinishedAfterAnimations();
  if (MainPanel) MainPanel->SetActive(false);
}

void Tutorial::MarkTutorialAsCompleted() const {
  if (Profile* profile = Profile::instance()) profile->CompleteTutorial(Alias);
  GameFlow::SaveThisFrame();
}

void Tutorial::OnCreated() {
  if (MainPanel) MainPanel->SetActive(false);
}

void Tutorial::OnEnabled() {
  // The earlier holder of the alias stays in the list, and lookups go on finding that one.
  if (_RegisterTutorial(this) == RegisterTutorialResolutionEnum::TutorialNameRepeated) {
    Trace::LogWarning("Tutorial: Tutorial Already Existing");
  }
}

}  // namespace quillet
