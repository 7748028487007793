/*
 * Breaks the children into lines, reports the size they need, and places them. Rebuild measures
 * each child into an item, counts how many go on each line and slices the items accordingly;
 * PlaceLines then turns the stored extents into positions. Lines are views into the item list, so
 * the two are rebuilt and cleared together. Sizes carry the child's scale until Place divides it
 * out.
 */
#include "ui/toolkit/FlowOstrelLayout.h"

#include <numeric>

#include "ui/toolkit/ListPool.h"

namespace quillet::Ostrel::UI {

void FlowOstrelLayout::Extent::operator+=(const Extent& other) {
  min += other.min;
  size += other.size;
  flexible += other.flexible;
}

void FlowOstrelLayout::ComputeLayout(Axis axis) {
  LayoutGroup::ComputeLayout(axis);
  Rebuild();
  const float size = RequiredSize(axis);
  // Minimum and preferred are the same, so the group doesn't offer to be made smaller than its
  // lines.
  Report(axis, {.min = size, .preferred = size});
}

void FlowOstrelLayout::ApplyLayout(Axis axis) {
  // The vertical pass reuses the lines of the last Rebuild. PlaceLines sets both axes on either
  // pass.
  if (axis == kHorizontal) Rebuild();
  PlaceLines();
}

void FlowOstrelLayout::OnDisabled() {
  LayoutGroup::OnDisabled();
  _lines.clear();
  _items.clear();
}

bool FlowOstrelLayout::Controls(Axis axis) const {
  return axis == kHorizontal ? controlChildWidth : controlChildHeight;
}

bool FlowOstrelLayout::Clamps(Axis axis) const {
  return Controls(axis) && (axis == kHorizontal ? clampChildWidth : clampChildHeight);
}

float FlowOstrelLayout::Gaps(Axis axis, size_t count) const {
  // The test also keeps `count - 1` from wrapping round when count is 0. Three items with a
  // spacing of 10 give 20.
  return count > 1 ? spacing[axis] * static_cast<float>(count - 1) : 0;
}

void FlowOstrelLayout::Rebuild() {
  _lines.clear();
  _items.clear();
  for (Node* child : LayoutChildren()) {
    if (!child) continue;
    const Vec2 scale = useChildScale ? child->Scale() : Vec2{1, 1};
    _items.push_back({child, scale, ExtentOf(*child, Main(), scale[Main()]),
                      ExtentOf(*child, Cross(), scale[Cross()])});
  }

  std::vector<int> counts = ListPool<int>::Get();
  CountGreedily(counts);
  if (redistributeChild && counts.size() > 1) Redistribute(counts);
  std::span<const Item> rest = _items;
  // The counts add up to the number of items, so the slices use up `rest` exactly. _items must not
  // grow from here on, or the spans in the lines would dangle.
  for (const int count : counts) {
    AddLine(rest.first(count));
    rest = rest.subspan(count);
  }
  ListPool<int>::Release(std::move(counts));
}

FlowOstrelLayout::Extent FlowOstrelLayout::ExtentOf(const Node& child, Axis axis,
                                                    float scale) const {
  const LayoutSizes asked = Layout::Measure(child, axis);
  const float size = scale * (Controls(axis) ? asked.preferred : child.Size()[axis]);
  // Capping at the room lets an oversized child fill a line by itself. A preferred 300 at scale
  // 0.5 asks for 150, and with 120 available a clamped child counts as 120.
  return {.min = scale * asked.min,
          .size = Clamps(axis) ? std::min(size, Available(axis)) : size,
          .flexible = asked.flexible};
}

void FlowOstrelLayout::CountGreedily(std::vector<int>& counts) const {
  const float available = Available(Main());
  Extent used;
  for (const Item& item : _items) {
    used += item.main;
    // The gaps are those the line would have with this item added. With 100 available, a spacing
    // of 10 and items of 40, two need 80 of 90 and fit, while a third needs 120 of 80 and starts a
    // new line. If clamped with minimums of 20, the third stays, as 60 fits in 80.
    const float room = counts.empty() ? 0 : available - Gaps(Main(), counts.back() + 1);
    // Without any room to measure against, everything goes on one line.
    const bool fits = available <= 0 || used.size <= room || (Clamps(Main()) && used.min <= room);
    if (fits && !counts.empty()) {
      ++counts.back();
    } else {
      // The first item lands here even when it fits, since there is no line yet to count it on. An
      // item too big for the room still gets a line, so no line is empty.
      counts.push_back(1);
      used = item.main;
    }
  }
}

// The children that are left over go to neighbouring lines, on the side that the lines gather on.
void FlowOstrelLayout::Redistribute(std::vector<int>& counts) const {
  const int lines = static_cast<int>(counts.size());
  const int items = static_cast<int>(_items.size());
  const int leftOver = items % lines;
  // Seven items on three lines leave one over. With an alignment of 0.5, first is 2 * 0.5 = 1,
  // giving 2, 3, 2.
  const int first = static_cast<int>(static_cast<float>(lines - leftOver) * AlignmentOn(Cross()));
  std::ranges::fill(counts, items / lines);
  std::fill_n(counts.begin() + first, leftOver, items / lines + 1);
}

void FlowOstrelLayout::AddLine(std::span<const Item> items) {
  Line& line = _lines.emplace_back(Line{items});
  for (const Item& item : items) {
    line.main += item.main;
    line.cross.min = std::max(line.cross.min, item.cross.min);
    line.cross.size = std::max(line.cross.size, item.cross.size);
  }
}

FlowOstrelLayout::Extent FlowOstrelLayout::AllLines() const {
  Extent all;
  for (const Line& line : _lines) all += line.cross;
  return all;
}

float FlowOstrelLayout::RequiredSize(Axis axis) const {
  // Across the lines the thicknesses add up; along them the longest line decides.
  if (axis == Cross()) return AllLines().size + Gaps(axis, _lines.size()) + padding.Along(axis);
  float longest = 0;
  for (const Line& line : _lines) {
    longest = std::max(longest, line.main.size + Gaps(axis, line.items.size()));
  }
  return longest + padding.Along(axis);
}

// When a run is too long, all its parts give up the same share of what they have over their
// minimum.
float FlowOstrelLayout::Squeezed(Axis axis, const Extent& part, const Extent& whole,
                                 size_t count) const {
  const float room = std::max(0.f, Available(axis) - Gaps(axis, count));
  if (!Clamps(axis) || whole.size <= room) return part.size;
  // With nothing above the minimum to give up, the span used below would be zero or negative.
  if (whole.size <= whole.min) return part.min;
  // With room 90, two parts of minimum 20 and size 60 total 40 and 120. Progress is 50 / 80 =
  // 0.625, so each part becomes 45.
  return Lerp(part.min, part.size, Progress(room - whole.min, whole.size - whole.min));
}

float FlowOstrelLayout::MainSize(const Item& item, const Line& line) const {
  const float spare = Available(Main()) - line.main.size - Gaps(Main(), line.items.size());
  // Flexible items share the spare room only when the gaps don't take it. With 200 available, a
  // gap of 10, two items of 50 and weights 1 and 2, the spare 90 splits into 30 and 60, giving 80
  // and 110.
  if (spare > 0 && item.main.flexible > 0 && !Expands(Main())) {
    return item.main.size + spare * item.main.flexible / line.main.flexible;
  }
  return Squeezed(Main(), item.main, line.main, line.items.size());
}

FlowOstrelLayout::Spread FlowOstrelLayout::SpreadOut(Axis axis,
                                                     std::span<const float> sizes) const {
  const float spare = Available(axis) - std::accumulate(sizes.begin(), sizes.end(), 0.f);
  // Converted before subtracting, so an empty run gives -1 and not a huge unsigned number.
  const auto gaps = static_cast<float>(sizes.size()) - 1;
  const float gap = Expands(axis) && gaps > 0 ? std::max(0.f, spare) / gaps : spacing[axis];
  const float edge = axis == kHorizontal ? padding.left : padding.top;
  // With 200 available, sizes 60 and 60, spacing 10 and alignment 0.5, the spare is 80 and the
  // start is 35 past the edge. When expanding, the gap takes all 80 and the start is the edge
  // itself.
  return {edge + std::max(0.f, spare - gap * gaps) * AlignmentOn(axis), gap};
}

void FlowOstrelLayout::PlaceLines() const {
  const Extent all = AllLines();
  std::vector<float> sizes = ListPool<float>::Get();
  for (const Line& line : _lines)
    sizes.push_back(Squeezed(Cross(), line.cross, all, _lines.size()));

  auto [position, gap] = SpreadOut(Cross(), sizes);
  for (size_t i = 0; i < _lines.size(); ++i) {
    PlaceLine(_lines[i], position, sizes[i]);
    position += sizes[i] + gap;
  }
  ListPool<float>::Release(std::move(sizes));
}

void FlowOstrelLayout::PlaceLine(const Line& line, float crossStart, float thickness) const {
  std::vector<float> sizes = ListPool<float>::Get();
  for (const Item& item : line.items) sizes.push_back(MainSize(item, line));

  auto [position, gap] = SpreadOut(Main(), sizes);
  for (size_t i = 0; i < sizes.size(); ++i) {
    const Item& item = line.items[i];
    // The minimum wins over the line's thickness: with minimum 20 and size 50, a thickness of 30
    // gives 30 and one of 10 gives 20.
    const float across = Clamps(Cross())
                             ? std::max(item.cross.min, std::min(item.cross.size, thickness))
                             : item.cross.size;
    Place(item, Main(), position, sizes[i]);
    Place(item, Cross(), crossStart + (thickness - across) * AlignmentOn(Cross()), across);
    position += sizes[i] + gap;
  }
  ListPool<float>::Release(std::move(sizes));
}

void FlowOstrelLayout::Place(const Item& item, Axis axis, float position, float size) const {
  if (!item.rect) return;
  if (!Controls(axis)) return PlaceChild(*item.rect, axis, position);
  if (Clamps(axis)) size = std::min(size, Available(axis));
  // Undoes the scale put in by ExtentOf: 150 at scale 0.5 is set as 300. A scale near 0 is skipped
  // to avoid dividing by it.
  if (!NearlyEqual(item.scale[axis], 0)) size /= item.scale[axis];
  PlaceChild(*item.rect, axis, position, std::max(0.f, size));
}

}  // namespace quillet::Ostrel::UI
