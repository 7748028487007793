#pragma once

#include "meta/DailyGift/DailyGiftSlate.h"
#include "platform/engine/PerRun.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace quillet {

class CanvasGroup;
class Image;
class ScrollView;
class Template_Animation_UIPanel;

// The daily gift's popup: the whole schedule, with the first day at the bottom. A tap on today, or
// a timer, gives the gift through the chest. However it is left, it tells its opener once.
class DailyGiftPanelUI : public AdvancedPopUp {
 public:
  static constexpr float CLOSE_ANIM_TIME = 0.1f;
  static constexpr float OPEN_ANIM_TIME = 0.2f;
  // For one opening: listen after showing the popup.
  static inline PerRun<Signal<>> OnClosePopUp;

  Ref<CanvasGroup> myCG;
  Ref<Template_Animation_UIPanel> cardMotion;  // brings the card in, never ahead of its dimmer
  Ref<ScrollView> scrollRect;  // at least 1500 units high; its content's pivot is at the bottom
  Ref<CanvasGroup> myParticleSystemRenderer;
  Ref<Node> whiteText;  // the warning not to miss a day
  Ref<Image> redShadow;
  Pool<DailyGiftSlate> SlatePool;

  void InitializePopUp() override;
  void ClosePopUp() override;  // without a gift
  void OnEnabled() override;
  // Its dimmer stands, darkening the screen behind it.
  bool Dims() const;
  // Until its days have come in, the card takes no tap: its Collect would ignore it.
  bool TakesPresses() const override { return clickable && AdvancedPopUp::TakesPresses(); }

 private:
  enum class Step { kUnopened, kChoosing, kWaitingForChest, kClosing };

  void LayOutSchedule();
  Routine OpenOnTheScreenSeen();
  // Over a still of the screen as it was, which lifts as the card comes; or else straight onto
  // the dimmer.
  void Open(bool overTheScreen);
  void CalculateCenterItem(float offset);
  Routine BringSlatesIn();
  void TakeTaps();
  void SlateClickedListener();
  void GiveGift();
  void FadeAway();
  void FinishClosing();

  Step step_ = Step::kUnopened;
  bool clickable = false;
  Ref<Node> centerOn;
  RoutineHandle autoPickCor;
};

}  // namespace quillet
