#pragma once

#include "foundation/persistence/Profile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/PopUps/AdvancedPopUp.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet {

// A popup over the player's settings, which takes input only once it has come in.
class SettingsPanelController_Template : public AdvancedPopUp {
 public:
  Ref<Template_Animation_UIPanel> AnimPanel;

  static void ImageToAlpha(CanvasGroup& group, float alpha) { group.SetAlpha(alpha); }
  static void ImageToAlpha(Graphic& image, float alpha) { image.SetAlpha(alpha); }

  void InitializePopUp() override { OpenPopUp(); }
  virtual void OpenPopUp() {
    Initialize();
    AnimPanel->StartEnterAnimation([this] { Activate(); });
  }

 protected:
  // Null without a game flow.
  static PlayerConfig* settings() {
    return Profile::instance() ? &Profile::instance()->Settings : nullptr;
  }
  virtual void Initialize() = 0;
  virtual void Activate() { Active = true; }

  bool Active = false;
};

}  // namespace quillet
