/*
 * Collects the graphics whose look has changed and builds their meshes again, once per marking
 * however many changes there were. BuildDirtyMeshes works through the list, and MeshToDraw catches
 * those marked since, or whose sprites have moved to a new generation. A rebuild runs BuildMesh
 * first and then the running modifiers of the node, in component order.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/World.h"
#include "platform/ui/Sprite.h"

namespace quillet {
namespace {
PerRun<std::vector<Ref<Graphic>>> dirtyGraphics;
}

void MeshModifier::SetGraphicDirty() {
  if (Graphic* graphic = node().Get<Graphic>()) graphic->SetMeshDirty();
}

void Graphic::SetColor(Color color) { Change(color_, color); }

void Graphic::SetHitTarget(bool target) {
  if (std::exchange(hitTarget_, target) != target) World::Touch(node());
}

void Graphic::SetMeshDirty() {
  if (!Running()) return;  // being enabled marks it anyway
  World::Touch(node());
  if (!std::exchange(dirty_, true)) dirtyGraphics->emplace_back(this);
}

void Graphic::BuildDirtyMeshes() {
  // Those that are marked again meanwhile wait for their drawing, or for the next frame.
  auto& marked = *dirtyGraphics;
  const size_t count = marked.size();
  // Goes by index up to the old count, since a rebuild may add to this vector and move its
  // elements. An entry may be null by now, or already rebuilt by a drawing.
  for (size_t i = 0; i < count; ++i) {
    if (Graphic* graphic = marked[i]; graphic && graphic->dirty_) graphic->Rebuild();
  }
  marked.erase(marked.begin(), marked.begin() + static_cast<ptrdiff_t>(count));
}

const Mesh& Graphic::MeshToDraw(float pixelsPerUnit) {
  PrepareToDraw(pixelsPerUnit);
  if (dirty_ || spriteGeneration_ != Sprites::Generation()) Rebuild();
  return mesh_;
}

void Graphic::Rebuild() {
  // Cleared before building, so that a mark set during the build is kept.
  dirty_ = false;
  if (!Running()) return;
  spriteGeneration_ = Sprites::Generation();
  mesh_.Clear();
  Guarded([this] {
    BuildMesh(mesh_);
    for (const auto& component : node().Components()) {
      if (component.get() == this || !component->Running()) continue;
      if (auto* modifier = dynamic_cast<MeshModifier*>(component.get()))
        modifier->ModifyMesh(mesh_);
    }
  });
}

}  // namespace quillet
