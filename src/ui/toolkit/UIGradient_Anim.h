#pragma once

#include <vector>

#include "platform/ui/Image.h"
#include "ui/toolkit/UIGradient.h"

namespace quillet {

// Makes a moving sheen of the gradients on its node: it sweeps their offset or their angle through
// a cycle, and swaps their colours each time the offset wraps.
class UIGradient_Anim : public Component {
 public:
  std::vector<Ref<IUI_GrandientAnimable>> myGrads;  // found on the node when empty
  std::vector<Ref<Image>> myImages;                 // likewise
  bool StartOnEnable = true;
  bool Animate_Offset = true;
  bool Animate_Angle = false;
  bool ReverseAnim = false;
  float OnCicleTime = 3;

  // These read the first gradient and write all of them.
  float offset() const;
  void SetOffset(float offset);
  float angle() const;  // from 0 to 1, for -180 to 180 degrees
  void SetAngle(float turn);
  Color color1() const;
  void SetColor1(Color color);
  Color color2() const;
  void SetColor2(Color color);

  void Play();
  void Stop() { Animation.Stop(); }

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }

 private:
  Routine Cycle();
  void Show(float phase);
  void SwitchColors();

  RoutineHandle Animation;
};

}  // namespace quillet
