#pragma once

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Json.h"
#include "platform/engine/Math.h"

// Names the stored fields of a class, inside it, in their stored order (at most 52):
//
//   struct Gift : Reward {
//     int day = 1;
//     QUILLET_RECORD(Gift, (Reward), day);
//   };
//
// A record is a JSON object with its base classes' fields first. Enumerations are written as
// numbers; those declared with BOOST_DESCRIBE_ENUM are also read by name. Reading leaves a field as
// it is when its member is absent or of the wrong kind. A record may have `void BeforeSave()` and
// `void AfterLoad()`. A class with a form of its own has `Json WriteJson() const` and
// `void ReadJson(const Json&)` instead.
#define QUILLET_RECORD(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

namespace quillet {

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& json, T& value);

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <DescribedRecord T, class Visit>
void ForEachField(Visit visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(visit);
}

// For enumerations declared with BOOST_DESCRIBE_ENUM. An unnamed value gives its number.
template <class Enum>
std::string EnumName(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<int64_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(const std::string& name) {
  Enum value{};
  if (boost::describe::enum_from_string(name.c_str(), value)) return value;
  return std::nullopt;
}

// The forms of types that cannot have members of their own for it.
template <class T>
struct JsonForm {
  static Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int64_t>(value);
    } else {
      return Json(value);
    }
  }
  static void Read(const Json& json, T& value) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_same_v<T, Json>) {
      value = json;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (json.IsString()) value = json.AsString();
      if (json.IsNumber() || json.IsBool()) value = json.Dump();
    } else if constexpr (std::is_same_v<T, bool>) {
      value = json.AsBool(value);
    } else if constexpr (std::is_enum_v<T>) {
      auto number = static_cast<std::underlying_type_t<T>>(value);
      FromJson(json, number);
      value = static_cast<T>(number);
      if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        if (json.IsString()) value = ParseEnum<T>(json.AsString()).value_or(value);
      }
    } else if constexpr (std::is_floating_point_v<T>) {
      value =
          static_cast<T>(std::clamp<double>(json.AsDouble(value), -Limits::max(), Limits::max()));
    } else if constexpr (sizeof(T) == sizeof(int64_t)) {
      value = static_cast<T>(json.AsInt(static_cast<int64_t>(value)));
    } else {
      value = static_cast<T>(std::clamp<int64_t>(json.AsInt(value), Limits::min(), Limits::max()));
    }
  }
};

template <class T>
struct JsonForm<std::vector<T>> {
  static Json Write(const std::vector<T>& items) {
    Json array = Json::Array();
    array.Reserve(items.size());
    for (const T& item : items) array.Push(ToJson(item));
    return array;
  }
  static void Read(const Json& json, std::vector<T>& items) {
    if (!json.IsArray()) return;
    items.clear();
    items.reserve(json.Size());
    for (const Json& element : json.Items()) {
      T item{};
      FromJson(element, item);
      items.push_back(std::move(item));
    }
  }
};

template <class T>
struct JsonForm<std::optional<T>> {
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Read(const Json& json, std::optional<T>& value) {
    if (json.IsNull()) return value.reset();
    FromJson(json, value ? *value : value.emplace());
  }
};

template <class T>
struct JsonForm<std::shared_ptr<T>> {
  static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
  static void Read(const Json& json, std::shared_ptr<T>& value) {
    if (json.IsNull()) return value.reset();
    if (!value) value = std::make_shared<T>();
    FromJson(json, *value);
  }
};

// {"x": 1, "y": 2}, also read from [1, 2].
template <>
struct JsonForm<Vec2> {
  static Json Write(Vec2 value);
  static void Read(const Json& json, Vec2& value);
};

// {"r": 1, "g": 1, "b": 1, "a": 1}, also read from "#rrggbb".
template <>
struct JsonForm<Color> {
  static Json Write(Color value);
  static void Read(const Json& json, Color& value);
};

template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { value.WriteJson(); }) {
    return value.WriteJson();
  } else if constexpr (DescribedRecord<T>) {
    // The hook only fills stored fields from their unstored twins, so the value stays the same.
    if constexpr (requires(T& record) { record.BeforeSave(); }) const_cast<T&>(value).BeforeSave();
    size_t fields = 0;
    ForEachField<T>([&](auto) { ++fields; });
    Json object = Json::Object();
    object.Reserve(fields);
    ForEachField<T>([&](auto field) { object.Append(field.name, ToJson(value.*field.pointer)); });
    return object;
  } else {
    return JsonForm<T>::Write(value);
  }
}

template <class T>
void FromJson(const Json& json, T& value) {
  if constexpr (requires { value.ReadJson(json); }) {
    value.ReadJson(json);
  } else if constexpr (DescribedRecord<T>) {
    ForEachField<T>([&](auto field) {
      if (const Json* member = json.Find(field.name)) FromJson(*member, value.*field.pointer);
    });
    if constexpr (requires { value.AfterLoad(); }) value.AfterLoad();
  } else {
    JsonForm<T>::Read(json, value);
  }
}

// Fills a record from a text. Throws JsonError unless the text is a JSON object.
template <class T>
void ParseRecord(std::string_view text, T& record) {
  const Json json = Json::Parse(text);
  if (!json.IsObject()) throw JsonError("JSON must represent an object type.");
  FromJson(json, record);
}

}  // namespace quillet
