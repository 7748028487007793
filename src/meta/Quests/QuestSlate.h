#pragma once

#include <string>

#include "platform/engine/PerRun.h"
#include "platform/engine/Signal.h"
#include "platform/ui/Pointer.h"

namespace quillet {

class Quest;
class TButton;
class Text;

enum class QuestSlateState { Completed, Active, ReadyToCollect };

// A row of the quest list. It hands drags on to the list, so that they scroll it.
class QuestSlate_Template : public Component, public DragHandler {
 public:
  static inline PerRun<bool> NoDrag;

  void Initialize(Quest& quest, Ref<DragHandler> dragTarget, QuestSlateState state, std::string max,
                  std::string current);

  void OnBeginDrag(const PointerEvent& event) override { Pass(&DragHandler::OnBeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Pass(&DragHandler::OnDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { Pass(&DragHandler::OnEndDrag, event); }
  void OnWheel(float notches) override { Pass(&DragHandler::OnWheel, notches); }

 protected:
  virtual void Show() = 0;

  Ref<Quest> myQuest;
  QuestSlateState myState = QuestSlateState::Completed;
  std::string Current, Max, Reward;

 private:
  void Pass(auto method, const auto& argument) {
    if (ViewPort && !*NoDrag) (ViewPort.Get()->*method)(argument);
  }

  Ref<DragHandler> ViewPort;
};

// Shows one of four layouts: active with a count, active without, ready to collect, or collected.
class QuestSlate : public QuestSlate_Template {
 public:
  static constexpr float kHeight = 140;
  static constexpr float kCollectedHeight = 100;

  Ref<TButton> myButton;
  Ref<Node> Active_Progress_GO;
  Ref<Text> Active_Progress_TitleText, Active_Progress_ProgressText,
      Active_Progress_MoneyRewardText;
  Ref<Node> Active_NoProgress_GO;
  Ref<Text> Active_NoProgress_TitleText, Active_NoProgress_MoneyRewardText;
  Ref<Node> Collect_GO;
  Ref<Text> Collect_TitleText, Collect_MoneyRewardText;
  Ref<Node> Completed_GO;
  Ref<Text> Completed_TitleText;

  Signal<Quest&, QuestSlate&> OnClick;  // until the row is returned to its pool

  void Click();
  void OnDisabled() override { OnClick.Clear(); }

 private:
  void Show() override;
  void WriteTexts();
};

}  // namespace quillet
