#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "ui/toolkit/IFakeFadeCanvas.h"

namespace quillet {

class CanvasGroup;
class Image;

// What the fake fades share; a subclass says what the cover is. The cover's node is active only
// while it shows.
class CoverFade : public Component, public IFakeFadeCanvas {
 public:
  std::vector<Ref<Node>> objetsToDisable;  // hidden while the cover is opaque

  void SetAlpha(float alpha) override;
  float GetAlpha() const override { return 1 - CoverAlpha(); }
  void FadeTo(float from, float to, float timeToFade, Finished after, bool soft) override;

 protected:
  virtual Node& Cover() const = 0;
  virtual float CoverAlpha() const = 0;
  virtual void SetCoverAlpha(float alpha) = 0;
  // Called as a fade starts and ends, with whether it leaves the cover opaque.
  virtual void OnFadeStarts(bool endsOpaque);
  virtual void OnFadeEnds(bool opaque);

 private:
  Routine fadeTo(float from, float to, float time, Finished after);
  void SetObjectsActive(bool active);
};

// A fake fade whose cover is a canvas group.
class FakeFGCanvas : public CoverFade {
 public:
  Ref<CanvasGroup> myCG;

 protected:
  Node& Cover() const override;
  float CoverAlpha() const override;
  void SetCoverAlpha(float alpha) override;
};

// A fake fade whose cover is one picture.
class ImageCoverFade : public CoverFade {
 public:
  Ref<Image> FakeBackground;

 protected:
  Node& Cover() const override;
  float CoverAlpha() const override;
  void SetCoverAlpha(float alpha) override;
};

}  // namespace quillet
