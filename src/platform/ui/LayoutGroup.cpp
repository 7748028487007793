/*
 * Arranges a node's children in a row, a column or a grid. On each axis ComputeLayout reports what
 * the group needs, and ApplyLayout later divides the size that the node really got. The list of
 * children is gathered on the horizontal pass and reused for the vertical one, so horizontal has
 * to come first. Both layouts place children through PlaceChild, which sets one axis and keeps the
 * other.
 */
#include "platform/ui/LayoutGroup.h"

namespace quillet {

void LayoutGroup::ComputeLayout(Axis axis) {
  if (axis != kHorizontal) return;
  children_.clear();
  for (size_t i = 0; i < node().ChildCount(); ++i) {
    Node& child = node().Child(i);
    const LayoutElement* element = child.Get<LayoutElement>();
    if (child.ActiveSelf() && !(element && element->Ignored())) children_.emplace_back(child);
  }
}

void LayoutGroup::PlaceChild(Node& child, Axis axis, float position) {
  PlaceChild(child, axis, position, child.Size()[axis]);
}

void LayoutGroup::PlaceChild(Node& child, Axis axis, float position, float size) {
  Vec2 fullSize = child.Size();
  fullSize[axis] = size;
  child.SetAnchors(kTopLeft, kTopLeft);
  child.SetSizeDelta(fullSize);

  Vec2 place = child.AnchoredPosition();
  // Anchored positions grow upwards and refer to the pivot, so the vertical one is negated.
  // Position 10 and size 100 with a centred pivot give 60 across and -60 down.
  place[axis] = axis == kHorizontal ? position + size * child.Pivot().x
                                    : -position - size * (1 - child.Pivot().y);
  child.SetAnchoredPosition(place);
}

float LayoutGroup::Start(Axis axis, float contentSize) const {
  const float edge = axis == kHorizontal ? padding.left : padding.top;
  // With a left padding of 10, a room of 180 and content of 100, centring starts at 10 + 40 = 50.
  // Content larger than the room gives a negative remainder and sticks out on the side away from
  // the alignment.
  return edge + (Room(axis) - contentSize) * AlignmentOn(axis);
}

LayoutSizes LinearLayout::SizesOf(const Node& child, Axis axis) const {
  const float own = child.Size()[axis];
  LayoutSizes sizes = Controls(axis) ? Layout::Measure(child, axis) : LayoutSizes{own, own, 0};
  // Expanding works without control too: the slot then grows, while PlaceInSlot keeps the child's
  // own size and aligns it inside.
  if (axis == kHorizontal ? expandWidth : expandHeight)
    sizes.flexible = std::max(sizes.flexible, 1.f);
  return sizes;
}

void LinearLayout::ComputeLayout(Axis axis) {
  LayoutGroup::ComputeLayout(axis);
  const bool along = axis == direction;
  const auto combine = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  LayoutSizes total{0, 0, 0};
  for (const Node* child : LayoutChildren()) {
    const LayoutSizes sizes = SizesOf(*child, axis);
    total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
             combine(total.flexible, sizes.flexible)};
  }
  // The signed size lets an empty group reach -1, which is raised to 0 gaps, instead of wrapping
  // around.
  const auto gaps = static_cast<float>(std::max<ptrdiff_t>(std::ssize(LayoutChildren()) - 1, 0));
  const float fixed = padding.Along(axis) + (along ? spacing * gaps : 0);
  Report(axis, {total.min + fixed, total.preferred + fixed, total.flexible});
}

void LinearLayout::ApplyLayout(Axis axis) {
  if (axis == direction) {
    ApplyAlong();
  } else {
    ApplyAcross(axis);
  }
}

void LinearLayout::PlaceInSlot(Node& child, Axis axis, float position, float slot) const {
  const float size = Controls(axis) ? slot : child.Size()[axis];
  PlaceChild(child, axis, position + (slot - size) * AlignmentOn(axis), size);
}

// Slots grow from minimum to preferred by one common fraction, and only space beyond that is
// shared by flexible weight. Two children of 50 to 100 in a room of 150 get 75 each; 60 to spare
// with weights 1 and 2 adds 20 and 40.
void LinearLayout::ApplyAlong() {
  const LayoutSizes total = Measure(direction);
  const float size = node().Size()[direction];
  const float growth = Progress(size - total.min, total.preferred - total.min);
  const float spare = std::max(size - total.preferred, 0.f);
  const float share = total.flexible > 0 ? spare / total.flexible : 0;
  const float used = Lerp(total.min, total.preferred, growth) + share * total.flexible;

  // The totals include the padding, but Start expects the content alone.
  float position = Start(direction, used - padding.Along(direction));
  for (Node* child : LayoutChildren()) {
    const LayoutSizes sizes = SizesOf(*child, direction);
    const float slot = Lerp(sizes.min, sizes.preferred, growth) + sizes.flexible * share;
    PlaceInSlot(*child, direction, position, slot);
    position += slot + spacing;
  }
}

void LinearLayout::ApplyAcross(Axis axis) {
  for (Node* child : LayoutChildren()) {
    const LayoutSizes sizes = SizesOf(*child, axis);
    const float wanted = sizes.flexible > 0 ? Room(axis) : std::min(sizes.preferred, Room(axis));
    // The minimum wins over the room: preferred 100 and minimum 90 in a room of 80 give 90.
    const float slot = std::max(wanted, sizes.min);
    PlaceInSlot(*child, axis, Start(axis, slot), slot);
  }
}

// Each cell but the last brings a gap, hence the extra spacing: a room of 320 with cells of 100
// and gaps of 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column that just fits.
// The result is at least 1, so callers can divide by it.
int GridLayout::Columns() const {
  const float fitting =
      (Room(kHorizontal) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.f);
  const int wanted = columns > 0 ? columns : static_cast<int>(fitting);
  return std::max(1, std::min(wanted, static_cast<int>(LayoutChildren().size())));
}

float GridLayout::Extent(Axis axis) const {
  const int count = static_cast<int>(LayoutChildren().size());
  // Rows are rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  const int cells = axis == kHorizontal ? Columns() : (count + Columns() - 1) / Columns();
  return std::max(0.f,
                  static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis]);
}

void GridLayout::ComputeLayout(Axis axis) {
  LayoutGroup::ComputeLayout(axis);
  const float size = Extent(axis) + padding.Along(axis);
  Report(axis, {size, size, -1});
}

void GridLayout::ApplyLayout(Axis axis) {
  const float start = Start(axis, Extent(axis));
  const int perRow = Columns();
  for (int index = 0; Node * child : LayoutChildren()) {
    // With 3 per row, index 5 lands in column 2 of row 1, both counted from 0.
    const auto cell = static_cast<float>(axis == kHorizontal ? index % perRow : index / perRow);
    PlaceInCell(*child, axis, start + cell * (cellSize[axis] + spacing[axis]));
    ++index;
  }
}

}  // namespace quillet
