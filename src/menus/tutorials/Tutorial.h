#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace quillet {

class TutorialComponent;

class TutorialCommon : public Component {};

// An overlay whose components come in together, stay while the player follows them, and leave
// together. While it is enabled, others find it by its alias.
class Tutorial : public TutorialCommon {
 public:
  enum class RegisterTutorialResolutionEnum { TutorialIsNull, TutorialNameRepeated, Sucess };
  enum class UnRegisterTutorialResolutionEnum { TutorialIsNull, TutorialDidntExitsAlready, Sucess };

  static constexpr char kSwipe[] = "SwipeTutorial";
  static constexpr char kHidden[] = "HiddenTutorial";
  static constexpr char kShare[] = "ShareTutorial";

  std::string Alias;
  bool AutoMarkCompleted = true;
  Ref<Node> MainPanel;  // active for as long as the tutorial is
  std::vector<Ref<TutorialComponent>> Components;
  Signal<> StartedTutorialEvent;
  Signal<> FinishedTutorialEvent;

  static RegisterTutorialResolutionEnum _RegisterTutorial(Tutorial* tut);
  static UnRegisterTutorialResolutionEnum _UnregisterTutorial(const Tutorial* tut);
  static UnRegisterTutorialResolutionEnum _UnregisterTutorial(std::string_view alias);

  static Tutorial* GetTutorial(std::string_view alias);
  static bool IsTutorial(std::string_view alias) { return GetTutorial(alias) != nullptr; }
  static bool IsTutorialActive(std::string_view alias);
  static bool IsAnyTutorialActive();
  static std::vector<Ref<Tutorial>> ActiveTutorials();
  static std::vector<Ref<Tutorial>> AllTutorials();

  const std::string& GetAlias() const { return Alias; }
  bool isActive() const;
  bool isAnimating() const;

  // Aim every component that has a target.
  void SetTarget_UIElement(Node& Target);
  void SetTarget_WorldElement(Node& Target);

  void StartTutorial(Action AfterAnimationsCallback = {}, Action WhenTutorialFinishesCallback = {});
  // Begins as soon as no component animates. A hidden tutorial is marked as completed too.
  void FinishTutorial(Action afterAnimationsCallback = {});
  void CancelTutorial(bool fireEvents);  // at once, and without marking it
  void MarkTutorialAsCompleted() const;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { _UnregisterTutorial(this); }
  void Update() override { FinishIfDue(); }
  double IdleSeconds() const override { return SetToFinish ? 0 : Time::kForever; }

 private:
  // A callback for the components, which goes on to `next` once each of them has called it.
  Action AfterAllReports(void (Tutorial::*next)());
  void Started();
  void FinishIfDue();
  void Finished();
  void Hide();

  std::vector<Action> _AfterAnimationsCallback;
  std::vector<Action> _WhenTutorialFinishesCallback;
  size_t reportsOwed_ = 0;
  int round_ = 0;  // tells the reports of a start from those of the finish that overtook it
  bool SetToFinish = false;
  bool finishing_ = false;
};

}  // namespace quillet
