#pragma once

#include <string>

#include "platform/engine/Curve.h"
#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"

namespace quillet {

class Animator;
class CanvasGroup;
class Image;
class Text;
class UIGridPanelController;

// Shows the wand's clue for a word: on a panel over the level, or in a bubble at its first cell.
class UIDescriptionPanel : public Component {
 public:
  Ref<Node> descPanel;
  Ref<Text> word1Text;
  Ref<CanvasGroup> myCG;
  Ref<Image> background;  // optional, as is its group
  Ref<CanvasGroup> bgCG;
  Curve open_Scale_Curve;
  Curve close_Scale_Curve;

  Ref<Node> tooltipGO;
  Ref<Node> tooltipTargetRT;  // anchored to this node's left edge
  Ref<Node> topBubbleRT;      // its pivot is on its left edge
  Ref<Node> topBubbleRT_maxWidth;
  Ref<Text> tooltipText;
  Ref<Animator> tooltipAnimator;  // its boolean "up" shows the bubble
  float tooltipHorizontalMarging = 15;
  Ref<UIGridPanelController> gridController;

  static UIDescriptionPanel* i() { return *instance; }
  // False when there is no panel, or no such word.
  static bool Initialize(int word, bool tooltip);
  static bool IsActive();
  void Close();
  int LastWordID() const { return lastWordID; }

  void OnCreated() override { instance = this; }
  void OnEnabled() override;
  void OnDisabled() override { instance = nullptr; }
  void OnSizeChanged() override;

 private:
  bool initialize(int word, bool tooltip);
  bool ShowTooltip(int word, const std::string& clue);
  bool PointAt(int word);
  void FitBubble();
  Routine Fade(bool in);
  void ShowBackground(bool shown);

  static inline PerRun<Ref<UIDescriptionPanel>> instance;
  int lastWordID = -1;
};

}  // namespace quillet
