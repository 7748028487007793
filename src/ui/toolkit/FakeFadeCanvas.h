#pragma once

#include "ui/toolkit/CoverFade.h"

namespace quillet {

struct Sprite;

// Covers a whole scene with a picture, which is usually that of its background.
class FakeFadeCanvas : public ImageCoverFade {
 public:
  bool isSingleton = false;  // only such a canvas can be i(), and a second one destroys its node
  bool DoKeepAcrossScenes = false;
  Ref<Image> RealBackground;

  static FakeFadeCanvas* i();
  static const Sprite* BackgroundSprite();

  void OnCreated() override;
  void OnEnabled() override;
};

}  // namespace quillet
