#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"

namespace quillet {

class Polyline;

template <class Sequence, class Value>
bool Contains(const Sequence& items, const Value& value) {
  return std::find(std::begin(items), std::end(items), value) != std::end(items);
}

// Holds a sum or a product of ints to their range: Saturated(int64_t{coins} + prize).
constexpr int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Small operations that the whole game shares.
namespace Extensions {

// A negative span reads as zero.
std::string ToString_HourToSeconds_hmsFormat(TimeSpan span);      // 26h 05m 03s
std::string ToString_DaysToSeconds_hmsFormat(TimeSpan span);      // 1d 02h 05m 03s
std::string ToString_DaysToSeconds_digitalFormat(TimeSpan span);  // 1d 02:05:03

inline void SetDefaultScale(Node& node) { node.SetScale(1); }
void SetPivotAndAnchors(Node& node, Vec2 point);
inline Vec2 GetSize(const Node& node) { return node.Size(); }
inline float GetWidth(const Node& node) { return node.Size().x; }
inline float GetHeight(const Node& node) { return node.Size().y; }
inline void SetSize(Node& node, Vec2 size) { node.SetSize(size); }
inline void SetWidth(Node& node, float width) { node.SetSize(kHorizontal, width); }
inline void SetHeight(Node& node, float height) { node.SetSize(kVertical, height); }
// These put that corner at a local position.
void SetLeftBottomPosition(Node& node, Vec2 position);
void SetLeftTopPosition(Node& node, Vec2 position);
void SetRightBottomPosition(Node& node, Vec2 position);
void SetRightTopPosition(Node& node, Vec2 position);
// These leave the pivot, or the rectangle, where it is.
void SetAnchors(Node& node, Vec2 anchorMin, Vec2 anchorMax);
void SetPivot(Node& node, Vec2 pivot);

inline Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }
inline int VectorSign(Vec2 v) { return v.x + v.y >= 0 ? 1 : -1; }
inline bool Aprox(Vec2 a, Vec2 b) { return NearlyEqual(a.x, b.x) && NearlyEqual(a.y, b.y); }
bool CompareVector2(Vec2 a, Vec2 b, float error = 0.1f);
// In degrees; negative when `to` lies lower than `from`.
float AngleBetweenVector2(Vec2 from, Vec2 to);
bool CompareColor(Color a, Color b, float margin = 0.1f);

inline bool HasLayer(uint32_t mask, int layer) { return mask >> (layer & 31) & 1; }
std::array<bool, 32> HasLayers(uint32_t mask);

void SetStartEnd(Polyline& line, Vec2 start, Vec2 end);

[[nodiscard]] std::string Shuffle(const std::string& letters);

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

// Avoids the indices in `nonRepeat`, unless they are as many as the items. 0 for an empty list.
int RandomIndex(size_t count, std::span<const int> nonRepeat = {});

// Throws for an empty list.
template <class List>
const auto& RandomItem(const List& list, std::span<const int> nonRepeat = {}) {
  return list.at(RandomIndex(list.size(), nonRepeat));
}

// Where each of `wanted` first stands in `list`. Those that are not there are left out.
template <class T>
std::vector<int> ListOfIndexes(const std::vector<T>& list, const std::vector<T>& wanted) {
  std::vector<int> indexes;
  for (const T& item : wanted) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) indexes.push_back(static_cast<int>(found - list.begin()));
  }
  return indexes;
}

template <class T>
bool Compare(const T& x, const T& y) {
  return &x == &y;
}

// Steps the swaps that make one ordering on to the next, like an odometer. False after the last.
bool NextSwaps(std::vector<size_t>& swaps);

// Calls `visit` with every ordering of the items, for as long as it answers true.
template <class T, class Visit>
void GetPermutations(const std::vector<T>& items, Visit visit) {
  std::vector<size_t> swaps(items.size());
  for (bool more = !items.empty(); more;) {
    std::vector<T> ordering = items;
    for (size_t i = 0; i < items.size(); ++i) std::swap(ordering[i], ordering[i + swaps[i]]);
    more = visit(ordering) && NextSwaps(swaps);
  }
}

template <class Map, class Key>
auto& GetOrCreate(Map& map, const Key& key) {
  return map[key];
}

// Waits for a scene to have loaded.
Routine GetAwaiter(std::shared_ptr<SceneLoad> load);

}  // namespace Extensions

// A loader that loads nothing, and clears its kind out of the scenes.
class ScriptableObject_Loader : public Component {
 public:
  template <class Callback>
  static void Load(const std::string& /*path*/, Callback /*callback*/) {}
  void Update() override;
};

}  // namespace quillet
