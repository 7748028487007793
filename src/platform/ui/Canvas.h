#pragma once

#include "platform/engine/Node.h"
#include "platform/ui/Camera.h"

namespace quillet {

// Graphics are drawn only below a canvas. Canvases of all scenes are drawn by rising sort order,
// overlay ones last; equal ones in tree order. A canvas inside another only gives its subtree a
// sort order of its own, and none while it is disabled; in overlay space, that order is among the
// overlay canvases, while its subtree keeps the outer canvas's units.
class Canvas : public Component {
 public:
  enum class Space {
    kCamera,   // fills the screen, in world units
    kOverlay,  // fills the screen, in pixels
    kWorld,    // stands where it is put
  };
  enum class Scaling {
    kFitReference,  // at least 1080 units on the short side and 1920 on the long one
    kConstantPixelSize,
  };

  explicit Canvas(int sortOrder = 0, Space space = Space::kCamera)
      : Component(StageRole::kCanvas), sortOrder_(sortOrder), space_(space) {}

  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order);
  Space GetSpace() const { return space_; }
  // While that camera is switched off, the canvas is neither drawn nor hit.
  void SetCamera(Ref<Camera> camera);
  Camera* GetCamera() const { return camera_; }
  bool Shown() const { return Running() && (!camera_ || camera_->Running()); }

  Scaling GetScaling() const { return scaling_; }
  void SetConstantScale(float pixelsPerUnit);
  // Pixels to a unit of the outermost canvas.
  float ScaleFactor() const;
  static float ReferenceScale();

  // The outermost canvas at or above a node, or null.
  static Canvas* RootOf(const Node& node);

  // Sizes a screen-filling canvas now. It happens by itself before any hook of its subtree.
  void FitToScreen();
  static void FitAll();
  void OnEnabled() override;

 private:
  int sortOrder_;
  Space space_;
  Scaling scaling_ = Scaling::kFitReference;
  float constantScale_ = 1;
  Ref<Camera> camera_;
};

// Fades a subtree, and decides whether pointers can hit it.
class CanvasGroup : public Component {
 public:
  CanvasGroup() : Component(StageRole::kGroup) {}

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool BlocksHits() const { return blocksHits_; }
  void SetBlocksHits(bool blocks);  // false lets pointers through to what lies behind
  bool IgnoresParents() const { return ignoresParents_; }
  void SetIgnoresParents(bool ignores);  // true: the groups above no longer fade this one
  bool interactable = true;              // false makes the Buttons below ignore pointers

 private:
  float alpha_ = 1;
  bool blocksHits_ = true;
  bool ignoresParents_ = false;
};

// Cuts off whatever its subtree shows, or could be hit on, outside its rectangle.
class ClipMask : public Component {
 public:
  ClipMask() : Component(StageRole::kMask) {}
};

}  // namespace quillet
