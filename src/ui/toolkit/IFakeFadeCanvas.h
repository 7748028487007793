#pragma once

#include <functional>

namespace quillet {

// Fades content by drawing a cover in front of it. Alphas are the content's: 1 is no cover at all.
class IFakeFadeCanvas {
 public:
  using Finished = std::function<void(float coverAlpha)>;

  virtual void SetAlpha(float alpha) = 0;
  virtual float GetAlpha() const = 0;
  // A soft fade starts from the present alpha in place of `from`.
  virtual void FadeTo(float from, float to, float timeToFade, Finished after, bool soft) = 0;

 protected:
  ~IFakeFadeCanvas() = default;
};

}  // namespace quillet
