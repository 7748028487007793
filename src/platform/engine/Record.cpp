/*
 * Writes points and colours as JSON objects with named members, and reads them over an existing
 * value in either of two forms.
 */
#include "platform/engine/Record.h"

namespace quillet {

Json JsonForm<Vec2>::Write(Vec2 value) { return Json::Object({{"x", value.x}, {"y", value.y}}); }

void JsonForm<Vec2>::Read(const Json& json, Vec2& value) {
  FromJson(json.IsArray() ? json[0] : json["x"], value.x);
  FromJson(json.IsArray() ? json[1] : json["y"], value.y);
}

Json JsonForm<Color>::Write(Color value) {
  return Json::Object({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}});
}

void JsonForm<Color>::Read(const Json& json, Color& value) {
  // A text that does not parse keeps the present colour, and the channels are then read over it.
  value = Color::Parse(json.AsString()).value_or(value);
  FromJson(json["r"], value.r);
  FromJson(json["g"], value.g);
  FromJson(json["b"], value.b);
  FromJson(json["a"], value.a);
}

}  // namespace quillet
