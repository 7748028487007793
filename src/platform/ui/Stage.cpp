/*
 * Turns the scenes into a picture and finds what lies under a point. Items walks the node trees
 * and lists the graphics from back to front with their transform, clip and alpha; Picture draws
 * that list into batches, and Present hands the result to the renderer if something visible
 * changed. HitTest reads the same list from the front. Each stage keeps its last result with the
 * Sources it was made from, so a change that moves neither the world's revision, the sprite
 * generation nor the screen size goes unnoticed here.
 */
#include "platform/ui/Stage.h"

#include <algorithm>

#include "platform/engine/PerRun.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Sprite.h"

namespace quillet::Stage {
namespace {

// Alpha below this ends up as 0 in a byte anyway: 255 / 512 is about 0.498, which ToPoint rounds
// down.
constexpr float kInvisible = 1 / 512.f;

// What a picture was made from.
struct Sources {
  uint64_t revision = 0;
  uint64_t spriteGeneration = 0;
  Vec2 screen;
  bool operator==(const Sources&) const = default;

  static Sources Now() { return {World::Get().Revision(), Sprites::Generation(), Screen::Size()}; }
};

struct Entry {
  int64_t rank;
  size_t treeOrder;
  Item item;
};

struct State {
  std::vector<Node*> scenes;
  std::vector<Entry> entries;
  std::vector<Item> items;
  Sources itemSources;

  DrawList picture;
  Sources pictureSources;
  Mesh onScreen;
  Mesh clipped;

  // A copy of its own, since `picture` is rebuilt in place and ChangedArea needs the old one to
  // compare with.
  DrawList presented;
  Sources presentedSources;
  uint64_t presentedPixels = 0;
  int64_t presentedFrames = 0;
  double tidyAt = Time::kForever;  // in real time: when the renderer may let go of a texture
};
PerRun<State> state;

// What a node takes over from those above it.
struct Inherited {
  // The topmost canvas. It alone settles the way to the screen; canvases below it change only the
  // rank.
  const Canvas* root = nullptr;
  Affine worldToScreen;
  int64_t rank = 0;
  Rect clip;
  float alpha = 1;
  bool hittable = true;
};

Affine WorldToScreen(const Canvas* root) {
  const bool overlay = root && root->GetSpace() == Canvas::Space::kOverlay;
  return overlay ? Affine{} : Camera::WorldToScreen();
}

int64_t Rank(const Canvas& root, const Canvas& canvas) {
  // Lifts an overlay over everything else, as long as orders fit in 32 bits: an overlay at -5
  // still ranks above another canvas at 1000.
  constexpr int64_t kAboveAnyOrder = int64_t{1} << 32;
  const bool overlay =
      root.GetSpace() == Canvas::Space::kOverlay || canvas.GetSpace() == Canvas::Space::kOverlay;
  return canvas.SortOrder() + (overlay ? kAboveAnyOrder : 0);
}

// Answers false when nothing at or below the node shows.
bool Inherit(const Component& component, Inherited& from) {
  if (component.Role() == StageRole::kCanvas) {
    const auto& canvas = static_cast<const Canvas&>(component);
    if (!from.root) {
      if (!canvas.Shown()) return false;
      from.root = &canvas;
      from.worldToScreen = WorldToScreen(&canvas);
    }
    if (canvas.Running()) from.rank = Rank(*from.root, canvas);
  } else if (component.Role() == StageRole::kGroup && component.Running()) {
    const auto& group = static_cast<const CanvasGroup&>(component);
    from.alpha = group.IgnoresParents() ? group.Alpha() : from.alpha * group.Alpha();
    // Unlike alpha, this cannot be won back further down: a group that ignores its parents stays
    // unhittable if one of them is.
    from.hittable &= group.BlocksHits();
  } else if (component.Role() == StageRole::kMask && component.Running()) {
    const Node& node = component.node();
    // The clip is an upright rectangle on the screen, so a turned mask cuts by the bounds around
    // it.
    from.clip = from.clip.Intersection(from.worldToScreen.Bounds(node.WorldBounds()));
  }
  return true;
}

// Takes `from` by value, so that what a node adds reaches its own graphics and its children but
// not its siblings.
void Gather(const Node& node, Inherited from, std::vector<Entry>& entries) {
  // Goes through all the components before any graphic is listed, so that a group or mask also
  // holds for a graphic that comes before it on the same node.
  for (const auto& component : node.Components()) {
    if (!Inherit(*component, from)) return;
  }
  for (const auto& component : node.Components()) {
    if (component->Role() != StageRole::kGraphic || !from.root || !component->Running()) continue;
    auto* graphic = static_cast<Graphic*>(component.get());
    const bool hittable = from.hittable && graphic->HitTarget();
    const Item item{graphic, from.worldToScreen * node.ToWorld(), from.clip, from.alpha, hittable};
    entries.push_back({from.rank, entries.size(), item});
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).ActiveInHierarchy()) Gather(node.Child(i), from, entries);
  }
}

DrawList::Point ToPoint(const Vertex& vertex, Vec2 position, float groupAlpha, float height) {
  const auto byte = [](float channel) {
    // Adding .5 rounds to the nearest step, since the cast cuts off.
    return static_cast<uint8_t>(Clamp01(channel) * 255 + .5f);
  };
  const Color& color = vertex.color;
  const float alpha = Clamp01(color.a) * groupAlpha;
  // Flips y, as the picture counts from the top, and premultiplies: red 1 at alpha 0.5 in a group
  // at 0.5 gives 64. A glowing vertex keeps its colour but writes alpha 0, so that premultiplied
  // blending adds it to what lies behind.
  return {{position.x, height - position.y},
          {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
           byte(vertex.glows ? 0 : alpha)},
          vertex.uv};
}

void Append(const Mesh& mesh, const Affine& toScreen, float alpha, DrawList& picture) {
  if (mesh.indices.empty()) return;
  // Only neighbours in the drawing order share a batch; joining others would change what covers
  // what.
  if (picture.batches.empty() || picture.batches.back().texture != mesh.texture) {
    picture.batches.push_back({.texture = mesh.texture,
                               .firstPoint = static_cast<int>(picture.points.size()),
                               .firstIndex = static_cast<int>(picture.indices.size())});
  }
  DrawList::Batch& batch = picture.batches.back();
  for (const Vertex& vertex : mesh.vertices) {
    picture.points.push_back(ToPoint(vertex, toScreen(vertex.position), alpha, picture.size.y));
  }
  for (uint32_t index : mesh.indices) {
    // Indices count from the batch's first point: when it already holds 4 points, a mesh's 0, 1, 2
    // become 4, 5, 6. So pointCount may grow only after this loop.
    picture.indices.push_back(batch.pointCount + static_cast<int>(index));
  }
  batch.pointCount += static_cast<int>(mesh.vertices.size());
  batch.indexCount += static_cast<int>(mesh.indices.size());
}

// Masks cut the triangles themselves, so they cost no draw call.
void Draw(const Item& item, DrawList& picture) {
  // The scale as one number, the root of the area's growth: 2 by 3 gives about 2.45. It is 0 for a
  // node squashed flat.
  const float pixelsPerUnit = std::sqrt(std::abs(item.toScreen.Determinant()));
  const float alpha = item.alpha * item.graphic->GetColor().a;
  if (alpha < kInvisible || pixelsPerUnit == 0 || item.clip.Empty()) return;

  const Mesh& mesh = item.graphic->MeshToDraw(pixelsPerUnit);
  // Clips start as the whole screen and only shrink, so an equal size means that no mask cuts here
  // and the copy can be spared.
  if (item.clip.Size() == picture.size) return Append(mesh, item.toScreen, item.alpha, picture);

  state->onScreen = mesh;
  for (Vertex& vertex : state->onScreen.vertices) vertex.position = item.toScreen(vertex.position);
  state->clipped.Clear();
  state->clipped.AddClipped(state->onScreen, item.clip);
  // The vertices are on the screen already, hence the identity.
  Append(state->clipped, {}, item.alpha, picture);
}

void DrawAll(DrawList& picture) {
  picture.size = Screen::Size();
  picture.points.clear();
  picture.indices.clear();
  picture.batches.clear();
  for (const Item& item : Items()) Draw(item, picture);
}

}  // namespace

std::span<const Item> Items() {
  State& stage = *state;
  if (std::exchange(stage.itemSources, Sources::Now()) == Sources::Now()) return stage.items;

  stage.entries.clear();
  const Inherited screen{.clip = Rect::Between({}, Screen::Size())};
  Scenes::AllInto(stage.scenes);
  for (const Node* scene : stage.scenes) Gather(*scene, screen, stage.entries);
  const auto order = [](const Entry& entry) { return std::pair(entry.rank, entry.treeOrder); };
  // The tree order breaks ties between equal ranks, so the unstable sort still gives one fixed
  // order.
  if (!std::ranges::is_sorted(stage.entries, {}, order))
    std::ranges::sort(stage.entries, {}, order);
  stage.items.clear();
  for (const Entry& entry : stage.entries) stage.items.push_back(entry.item);
  return stage.items;
}

Graphic* HitTest(Vec2 position) {
  const auto items = Items();
  // From the front, so the topmost graphic wins. Alpha is not asked about: a graphic faded to 0
  // can still be hit.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!item->hittable || !item->clip.Contains(position)) continue;
    // A flattened transform has no inverse to bring the point back with.
    if (item->toScreen.Determinant() == 0 || !World::TakesPart(item->graphic)) continue;
    if (item->graphic->Contains(item->toScreen.Inverse()(position))) return item->graphic;
  }
  return nullptr;
}

Affine LocalToScreen(const Node& node) {
  return WorldToScreen(Canvas::RootOf(node)) * node.ToWorld();
}

Rect ScreenRect(const Node& node) { return LocalToScreen(node).Bounds(node.LocalRect()); }
Vec2 ScreenPosition(const Node& node) { return LocalToScreen(node).origin; }

Vec2 ScreenToLocal(const Node& node, Vec2 position) {
  return LocalToScreen(node).Inverse()(position);
}

const DrawList& Picture() {
  if (state->pictureSources == Sources::Now()) return state->picture;
  const uint64_t generation = Sprites::Generation();
  DrawAll(state->picture);
  // A glyph that found the atlas full has moved those drawn before it.
  if (generation != Sprites::Generation()) DrawAll(state->picture);
  // Noted after drawing, because building meshes may itself raise the sprite generation; an
  // earlier stamp would be out of date at once.
  state->pictureSources = Sources::Now();
  return state->picture;
}

namespace {

void PresentTo(Renderer& renderer) {
  State& stage = *state;
  // Comes before the comparisons below, since drawing may change both the sprite generation and
  // the textures' pixels.
  const DrawList& picture = Picture();
  // Noted even if nothing visible turns out to have changed, so that the next frame stops early
  // and Presented can answer true.
  const bool rebuilt = std::exchange(stage.presentedSources, Sources::Now()) != Sources::Now();
  const bool samePixels = stage.presentedPixels == Texture::Revision();
  if (samePixels && !rebuilt) return;
  // Much that changes cannot be seen, such as an animation behind a group at alpha 0.
  const Rect changed =
      samePixels ? ChangedArea(stage.presented, picture) : Rect::Between({}, picture.size);
  if (changed.Empty()) return;

  // Read before the renderer runs, so that pixels changed during Present count as new next time.
  stage.presentedPixels = Texture::Revision();
  stage.presented = picture;
  ++stage.presentedFrames;
  renderer.Present(picture, changed);
}

}  // namespace

void Present() {
  Renderer* renderer = FindService<Renderer>();
  if (!renderer || !renderer->WantsFrames()) return;
  PresentTo(*renderer);
  // Asked even when no frame was drawn, so that unused textures can go while the picture stands
  // still.
  state->tidyAt = Time::Real() + renderer->LetGoOfUnused(state->presented);
}

double SecondsUntilTidy() { return std::max(state->tidyAt - Time::Real(), 0.0); }

bool Presented() {
  const Renderer* renderer = FindService<Renderer>();
  // With nobody to show frames there is nothing to wait for.
  if (!renderer || !renderer->WantsFrames()) return true;
  return state->presentedSources == Sources::Now() && state->presentedPixels == Texture::Revision();
}

void RequestRedraw() {
  state->presentedSources = {};
  // Forgetting the sources is not enough, as PresentTo drops a picture without a changed area; the
  // emptied size makes the old one differ.
  state->presented.size = {};
}

int64_t PresentedFrames() { return state->presentedFrames; }

}  // namespace quillet::Stage
