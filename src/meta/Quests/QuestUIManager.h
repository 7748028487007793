#pragma once

#include <memory>
#include <vector>

#include "meta/Quests/QuestSlate.h"
#include "platform/engine/Template.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class FadePopUp;
class ScrollView;
class Template_Animation_UIPanel;

// Lists the quests: those to collect, the active ones, then the collected ones. A tap on one of the
// first kind pays it.
class QuestUIManager_Template : public AdvancedPopUp {
 public:
  Ref<Template_Animation_UIPanel> AnimPanel;
  Pool<QuestSlate> slates;  // their parent is the scroll view's content
  Ref<ScrollView> scrollView;
  bool UseSeparators = true;
  Ref<Node> Separador1;   // between the ready and the active quests
  Ref<Node> Separador2;   // before the collected ones
  Ref<Node> EmptyNotice;  // shown in place of an empty list

  static QuestUIManager_Template* i();

  bool Clickable() const { return _Clickable; }
  void Initialize();  // builds the list anew
  void BackToMenuScene();

  void OnEnabled() override { _Clickable = false; }
  void OnDisabled() override { slates.ReturnAll(); }

 protected:
  bool _Clickable = false;

 private:
  void InstanciarSeparador(Node& separator, bool wanted);
  void InstanciarDesdeLista(const std::vector<std::shared_ptr<Quest>>& quests);
  void GoTop();
  void OnQuestSlateClickListener(Quest& quest, QuestSlate& slate);
};

// The quest popup. It fades in over a hidden scene, and brings that back when it closes.
class QuestUIManager : public QuestUIManager_Template {
 public:
  Ref<FadePopUp> _fadePopUp;
  float _timeToFade = 0.5f;

  void InitializePopUp() override;
  void ClosePopUp() override;

 private:
  void BringSceneBack();
};

}  // namespace quillet
