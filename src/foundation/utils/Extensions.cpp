/*
 * Formats time spans, places layout nodes, compares vectors and colors within a tolerance, and
 * makes random picks. The helpers keep no state between calls. The span formatters first raise a
 * negative span to zero and then share small text pieces, and the four corner setters share one
 * calculation.
 */
#include "foundation/utils/Extensions.h"

#include <fmt/core.h>

#include "platform/engine/Unicode.h"
#include "platform/ui/Polyline.h"

namespace quillet {
namespace Extensions {
namespace {

TimeSpan NotNegative(TimeSpan span) { return std::max(span, TimeSpan{}); }

std::string UnlessZero(int amount, char unit) {
  return amount == 0 ? "" : fmt::format("{:02}{} ", amount, unit);
}

std::string DaysText(TimeSpan span) {
  return span.Days() == 0 ? "" : fmt::format("{}d ", span.Days());
}

std::string MinutesAndSeconds(TimeSpan span) {
  return fmt::format("{}{:02}s", UnlessZero(span.Minutes(), 'm'), span.Seconds());
}

void SetCornerPosition(Node& node, Vec2 corner, Vec2 position) {
  node.SetLocalPosition(position - node.LocalRect().At(corner));
}

}  // namespace

std::string ToString_HourToSeconds_hmsFormat(TimeSpan span) {
  span = NotNegative(span);
  // Days are folded into the hours, which may pass 24: 1 day, 2 hours, 3 minutes and 5 seconds
  // gives "26h 03m 05s".
  const auto hours = static_cast<int64_t>(span.TotalHours());
  return (span.ticks == 0 ? "" : fmt::format("{:02}h ", hours)) + MinutesAndSeconds(span);
}

std::string ToString_DaysToSeconds_hmsFormat(TimeSpan span) {
  span = NotNegative(span);
  // Units that are zero drop out, except the seconds: 1 day, 5 minutes and 9 seconds gives "1d 05m
  // 09s".
  return DaysText(span) + UnlessZero(span.Hours(), 'h') + MinutesAndSeconds(span);
}

std::string ToString_DaysToSeconds_digitalFormat(TimeSpan span) {
  span = NotNegative(span);
  return fmt::format("{}{:02}:{:02}:{:02}", DaysText(span), span.Hours(), span.Minutes(),
                     span.Seconds());
}

void SetPivotAndAnchors(Node& node, Vec2 point) { node.Pivoted(point).SetAnchors(point, point); }
void SetLeftBottomPosition(Node& node, Vec2 position) {
  SetCornerPosition(node, kBottomLeft, position);
}
void SetLeftTopPosition(Node& node, Vec2 position) { SetCornerPosition(node, kTopLeft, position); }
void SetRightBottomPosition(Node& node, Vec2 position) {
  SetCornerPosition(node, kBottomRight, position);
}
void SetRightTopPosition(Node& node, Vec2 position) {
  SetCornerPosition(node, kTopRight, position);
}

void SetAnchors(Node& node, Vec2 anchorMin, Vec2 anchorMax) {
  const Vec2 size = node.Size();
  const Vec2 position = node.LocalPosition();
  node.SetAnchors(anchorMin, anchorMax);
  node.SetSizeDelta(size);
  node.SetLocalPosition(position);
}

void SetPivot(Node& node, Vec2 pivot) {
  // The position is that of the pivot, so it moves along with it and the rectangle stays put: at a
  // width of 100, going from pivot x 0 to 0.5 adds 50.
  const Vec2 position = node.LocalPosition() + node.Size() * (pivot - node.Pivot());
  node.Pivoted(pivot).SetLocalPosition(position);
}

bool CompareVector2(Vec2 a, Vec2 b, float error) {
  const Vec2 gap = Abs(a - b);
  return gap.x < error && gap.y < error;
}

float AngleBetweenVector2(Vec2 from, Vec2 to) {
  const float lengths = from.Length() * to.Length();
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
  const float degrees =
      std::acos(std::clamp(Dot(from, to) / lengths, -1.f, 1.f)) / kRadiansPerDegree;
  return to.y < from.y ? -degrees : degrees;
}

bool CompareColor(Color a, Color b, float margin) {
  const Color gap = a - b;
  // A gap equal to the margin still matches, unlike in CompareVector2, where it does not.
  return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= margin;
}

std::array<bool, 32> HasLayers(uint32_t mask) {
  std::array<bool, 32> layers{};
  for (int layer = 0; bool& has : layers) has = HasLayer(mask, layer++);
  return layers;
}

void SetStartEnd(Polyline& line, Vec2 start, Vec2 end) { line.SetPoints(std::array{start, end}); }

std::string Shuffle(const std::string& letters) {
  // Shuffling code points instead of bytes keeps letters of several bytes whole.
  std::u32string codePoints = Unicode::Decode(letters);
  Random::Shuffle(codePoints);
  return Unicode::Encode(codePoints);
}

int RandomIndex(size_t count, std::span<const int> nonRepeat) {
  // A list as long as the range could exclude every index and the loop would never end, so it is
  // ignored. A shorter one leaves at least one index free.
  if (nonRepeat.size() >= count) nonRepeat = {};
  while (true) {
    const int index = Random::Range(0, static_cast<int>(count));
    if (!Contains(nonRepeat, index)) return index;
  }
}

// Counts like an odometer whose place i has size - i digits. For three places it goes 000, 010,
// 100, 110, 200, 210, which is 3! = 6 states, then returns false with all places back at zero.
bool NextSwaps(std::vector<size_t>& swaps) {
  for (size_t i = swaps.size(); i-- > 0;) {
    if (++swaps[i] < swaps.size() - i) return true;
    swaps[i] = 0;
  }
  return false;
}

Routine GetAwaiter(std::shared_ptr<SceneLoad> load) {
  while (!load->done) co_await NextFrame();
}

}  // namespace Extensions

void ScriptableObject_Loader::Update() {
  for (Ref<ScriptableObject_Loader> loader : FindComponents<ScriptableObject_Loader>())
    loader->Destroy();
}

}  // namespace quillet
