/*
 * Evaluates curves and colour gradients at a given time by finding the pair of keys around it and
 * blending between them.
 */
#include "platform/engine/Curve.h"

namespace quillet {

float Curve::operator()(float time) const {
  if (keys_.empty()) return easing_ ? easing_(Clamp01(time)) : Clamp01(time);
  // Written as a negation so that NaN ends here too. A curve with one key is settled by these two
  // lines, so at least two keys remain below.
  if (!(time > keys_.front().x)) return keys_.front().y;
  if (time >= keys_.back().x) return keys_.back().y;

  // Ends before the last key, as time is less than that. Of keys at the same time the last one is
  // the start, so span.x is above zero.
  size_t next = 1;
  while (keys_[next].x <= time) ++next;
  const Vec2 from = keys_[next - 1];
  const Vec2 span = keys_[next] - from;
  const float t = (time - from.x) / span.x;
  const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
  return from.y + span.y * t * t * (3 - 2 * t) + span.x * t * (1 - t) * bend;
}

// The harmonic mean of the neighbouring slopes, and flat at a peak: this is what stops overshoot.
float Curve::SlopeAt(size_t key) const {
  const auto slopeAfter = [this](size_t i) {
    const Vec2 span = keys_[i + 1] - keys_[i];
    return span.x > 0 ? span.y / span.x : 0;
  };
  const float before = slopeAfter(key == 0 ? 0 : key - 1);
  const float after = slopeAfter(std::min(key, keys_.size() - 2));
  // Slopes 1 and 3 give 1.5; 1 and -1 give 0. An end key has the same slope on both sides and
  // keeps it.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Color Gradient::operator()(float time) const {
  if (keys.empty()) return kWhite;
  for (size_t next = 1; next < keys.size(); ++next) {
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    if (time >= to.time) continue;
    return Lerp(from.color, to.color, Progress(time - from.time, to.time - from.time));
  }
  return keys.back().color;
}

}  // namespace quillet
