#pragma once

#include "platform/engine/Node.h"
#include "platform/ui/Mesh.h"

namespace quillet {

// A component that edits the mesh of the graphic on its node, each time that is built.
class MeshModifier : public Component {
 public:
  virtual void ModifyMesh(Mesh& mesh) = 0;

  void OnEnabled() override { SetGraphicDirty(); }
  void OnDisabled() override { SetGraphicDirty(); }

 protected:
  void SetGraphicDirty();
};

// Something that is drawn, and that pointers may hit. A subclass that overrides the hooks below
// calls them too.
class Graphic : public Component {
 public:
  Graphic() : Component(StageRole::kGraphic) {}

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(Clamp01(alpha))); }

  // Off by default. A hit goes to the nearest handler on this node or above it.
  bool HitTarget() const { return hitTarget_; }
  void SetHitTarget(bool target);
  // The rectangle, unless a subclass knows better.
  virtual bool Contains(Vec2 localPoint) const { return node().LocalRect().Contains(localPoint); }

  // The mesh is built again before the next drawing, whether or not anything is drawn.
  virtual void SetMeshDirty();
  // Called before each drawing with the screen pixels that one local unit covers.
  const Mesh& MeshToDraw(float pixelsPerUnit);
  static void BuildDirtyMeshes();

  void OnEnabled() override { SetMeshDirty(); }
  void OnSizeChanged() override { SetMeshDirty(); }

 protected:
  // `mesh` is empty. Runs after layout.
  virtual void BuildMesh(Mesh& mesh) = 0;
  // The last chance to call SetMeshDirty for this drawing.
  virtual void PrepareToDraw(float /*pixelsPerUnit*/) {}

  // Stores a new value of something that shows.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    SetMeshDirty();
  }

 private:
  void Rebuild();

  Mesh mesh_;
  Color color_;
  uint64_t spriteGeneration_ = 0;
  bool hitTarget_ = false;
  bool dirty_ = false;
};

}  // namespace quillet
