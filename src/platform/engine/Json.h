#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value. Members keep their order and integers all their 64 bits. Reading never fails: what
// is absent is null, and a value of another kind gives the fallback.
class Json {
 public:
  enum class Kind : uint8_t { kNull, kBool, kInteger, kReal, kString, kArray, kObject };

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool value) : kind_(Kind::kBool), integer_(value) {}
  template <std::integral Integer>
  Json(Integer value) : kind_(Kind::kInteger), integer_(static_cast<int64_t>(value)) {}
  Json(double value) : kind_(Kind::kReal), real_(value) {}
  Json(float value);  // 0.1f is written as 0.1
  Json(std::string value) : kind_(Kind::kString), text_(std::move(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  static Json Array(std::vector<Json> items = {});
  static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

  static Json Parse(std::string_view text);  // throws JsonError
  static std::optional<Json> TryParse(std::string_view text);
  std::string Dump() const;  // compact

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::kNull; }
  bool IsBool() const { return kind_ == Kind::kBool; }
  bool IsNumber() const { return kind_ == Kind::kInteger || kind_ == Kind::kReal; }
  bool IsString() const { return kind_ == Kind::kString; }
  bool IsArray() const { return kind_ == Kind::kArray; }
  bool IsObject() const { return kind_ == Kind::kObject; }

  bool AsBool(bool fallback = false) const;
  int64_t AsInt(int64_t fallback = 0) const;  // a real is cut, and held to the range
  double AsDouble(double fallback = 0) const;
  const std::string& AsString() const { return text_; }  // empty unless it is a string

  // The items of an array, or the values of an object; Keys names the latter.
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<std::string>& Keys() const { return keys_; }
  size_t Size() const { return items_.size(); }
  const Json* Find(std::string_view key) const;
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;

  // These turn a value of another kind into an array or an object first.
  void Push(Json item);
  Json& Set(std::string_view key, Json value);
  void Append(std::string_view key, Json value);  // Set, for a key known to be new
  void Reserve(size_t size);

  bool operator==(const Json& other) const;

 private:
  void Become(Kind kind);
  void DumpTo(std::string& out) const;

  Kind kind_ = Kind::kNull;
  union {
    int64_t integer_ = 0;
    double real_;
  };
  std::string text_;
  std::vector<Json> items_;
  std::vector<std::string> keys_;
};

}  // namespace quillet
