/*
 * Collects the topmost nodes whose layout must be redone and rebuilds them in rounds. MarkDirty
 * climbs from a changed node to the root of its chain of controllers and stores that root once;
 * ForceAll empties the list, and roots marked meanwhile go into the next round. A rebuild settles
 * the whole horizontal axis before the vertical one, each with a Compute pass up the tree and an
 * Apply pass down it.
 */
#include "platform/ui/Layout.h"

#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"
#include "platform/ui/Canvas.h"

namespace quillet {
namespace {

// One layout may unsettle another. They come to rest in a few rounds, or go on next frame.
constexpr int kMostRounds = 8;

PerRun<std::vector<Ref<Node>>> dirtyRoots;
PerRun<Ref<Node>> rootInProgress;

template <class Visit>
void ForEachController(const Node& node, Visit visit) {
  for (const auto& component : node.Components()) {
    if (!component->Running()) continue;
    if (auto* controller = dynamic_cast<LayoutController*>(component.get())) visit(*controller);
  }
}

bool HasController(const Node& node, bool ofChildren) {
  bool found = false;
  ForEachController(node, [&](auto& each) { found |= !ofChildren || each.ControlsChildren(); });
  return found;
}

// Climbs only while the parent has a running controller that places its children, since only then
// can a change here move siblings or resize the parent.
Node& LayoutRoot(Node& node) {
  Node* parent = node.Parent();
  return parent && HasController(*parent, /*ofChildren=*/true) ? LayoutRoot(*parent) : node;
}

// Children go first because a group adds up what its children report. The descent stops at a node
// without a controller; layouts below that have roots of their own.
void Compute(const Node& node, Axis axis) {
  if (!HasController(node, /*ofChildren=*/false)) return;
  for (size_t i = 0; i < node.ChildCount(); ++i) Compute(node.Child(i), axis);
  ForEachController(node, [&](auto& each) { each.ComputeLayout(axis); });
}

void Apply(const Node& node, Axis axis) {
  if (!HasController(node, /*ofChildren=*/false)) return;
  // Controllers of the node's own size go before those of its children, which divide up the size
  // just set.
  for (bool ofChildren : {false, true}) {
    ForEachController(node, [&](auto& each) {
      if (each.ControlsChildren() == ofChildren) each.ApplyLayout(axis);
    });
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) Apply(node.Child(i), axis);
}

void Rebuild(Node& root) {
  // Kept so that a rebuild started inside another one puts the outer root back when it ends.
  const Ref<Node> outer = std::exchange(*rootInProgress, root);
  for (Axis axis : {kHorizontal, kVertical}) {
    Guarded([&] {
      Compute(root, axis);
      Apply(root, axis);
    });
  }
  rootInProgress = outer;
}

// The best answer so far for one of the three sizes.
struct Bid {
  float size = 0;
  int priority = std::numeric_limits<int>::min();

  // A higher priority replaces the size, an equal one keeps the larger: 50 at priority 0, then 30
  // at priority 1, gives 30. The negated test also turns away NaN.
  void Offer(float offered, int offeredPriority) {
    if (!(offered >= 0) || offeredPriority < priority) return;
    size = offeredPriority > priority ? offered : std::max(size, offered);
    priority = offeredPriority;
  }
};

}  // namespace

LayoutSizes Layout::Measure(const Node& node, Axis axis) {
  Bid min;
  Bid preferred;
  Bid flexible;
  for (const auto& component : node.Components()) {
    auto* source = dynamic_cast<LayoutSource*>(component.get());
    if (!source || !component->Enabled()) continue;
    const LayoutSizes sizes = source->Measure(axis);
    min.Offer(sizes.min, source->LayoutPriority());
    preferred.Offer(sizes.preferred, source->LayoutPriority());
    flexible.Offer(sizes.flexible, source->LayoutPriority());
  }
  return {min.size, std::max(min.size, preferred.size), flexible.size};
}

void Layout::MarkDirty(Node& node) {
  Node& root = LayoutRoot(node);
  // A rebuild resizes nodes, and their OnSizeChanged marks them again; without the first test a
  // root would keep queueing itself.
  if (&root == *rootInProgress || !HasController(root, /*ofChildren=*/false)) return;
  auto& roots = *dirtyRoots;
  if (std::find(roots.begin(), roots.end(), &root) == roots.end()) roots.emplace_back(root);
}

void Layout::ForceNow(Node& node) {
  Rebuild(node);
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).ActiveInHierarchy()) ForceNow(node.Child(i));
  }
}

void Layout::ForceAll() {
  Canvas::FitAll();
  for (int round = 0; round < kMostRounds && !dirtyRoots->empty(); ++round) {
    // The list is swapped out first, since Rebuild may add to dirtyRoots during the loop. What is
    // left after the last round stays marked for the next call.
    for (Ref<Node> root : std::exchange(*dirtyRoots, {})) {
      if (root) Rebuild(*root);
    }
  }
}

void LayoutController::SetLayoutDirty() { Layout::MarkDirty(node()); }

LayoutElement& LayoutElement::SetSizes(Axis axis, LayoutSizes sizes) {
  // Setting equal sizes again marks nothing, so repeating the call costs no rebuild.
  if (std::exchange(sizes_[axis], sizes) != sizes) Layout::MarkDirty(node());
  return *this;
}

LayoutElement& LayoutElement::SetBoth(float LayoutSizes::*which, Vec2 value) {
  for (Axis axis : {kHorizontal, kVertical}) {
    LayoutSizes sizes = sizes_[axis];
    sizes.*which = value[axis];
    SetSizes(axis, sizes);
  }
  return *this;
}

void LayoutElement::SetIgnored(bool ignored) {
  ignored_ = ignored;
  Layout::MarkDirty(node());
}

// Runs after ComputeLayout on this axis, so a group on the same node has already reported the
// sizes that Measure reads here. If no source asks for anything, the size becomes 0.
void ContentSizeFitter::ApplyLayout(Axis axis) {
  const Fit fit = axis == kHorizontal ? horizontalFit : verticalFit;
  if (fit == Fit::kUnconstrained) return;
  const LayoutSizes sizes = Layout::Measure(node(), axis);
  node().SetSize(axis, fit == Fit::kMin ? sizes.min : sizes.preferred);
}

}  // namespace quillet
