/*
 * Holds JSON values, reads them with Boost.JSON and writes them as compact text. Parse lets Boost
 * build a temporary tree, which Convert copies node by node into Json; Dump walks the result back
 * into text. An object keeps its names in keys_ and its values in items_ at the same index, so the
 * two must grow together. integer_ and real_ share storage, so kind_ must be checked before either
 * is read.
 */
#include "platform/engine/Json.h"

#include <algorithm>
#include <array>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>
#include <charconv>
#include <cmath>
#include <limits>

namespace quillet {
namespace {

// A failed lookup returns a reference to this, so lookups chain: json["a"]["b"] is null when "a"
// is absent.
const Json kNull{};

Json Convert(const boost::json::value& value) {
  Json json;
  switch (value.kind()) {
    case boost::json::kind::null:
      return json;
    case boost::json::kind::bool_:
      return value.get_bool();
    case boost::json::kind::int64:
      return value.get_int64();
    case boost::json::kind::uint64:
      // Boost uses this kind only for integers above the int64 range, which become the nearest
      // double: 18446744073709551615 turns into about 1.8446744073709552e19.
      return static_cast<double>(value.get_uint64());
    case boost::json::kind::double_:
      return value.get_double();
    case boost::json::kind::string:
      return std::string_view(value.get_string());
    case boost::json::kind::array:
      json = Json::Array();
      json.Reserve(value.get_array().size());
      for (const auto& item : value.get_array()) json.Push(Convert(item));
      return json;
    case boost::json::kind::object:
      json = Json::Object();
      json.Reserve(value.get_object().size());
      for (const auto& member : value.get_object()) {
        // Append can skip the search for an equal key, because a Boost object holds each key once.
        json.Append(member.key(), Convert(member.value()));
      }
      return json;
  }
  return json;
}

// Writes the fewest digits that read back as the same number. The view points into `buffer`, so it
// is good only until the buffer is reused or gone.
template <class Number>
std::string_view Shortest(Number number, std::array<char, 32>& buffer) {
  return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number).ptr};
}

void DumpString(std::string_view text, std::string& out) {
  constexpr std::string_view kEscaped = "\"\\\n\r\t";
  constexpr std::string_view kEscapes = "\"\\nrt";
  constexpr std::string_view kHex = "0123456789abcdef";
  const auto special = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
  out += '"';
  while (true) {
    const auto plain = static_cast<size_t>(std::ranges::find_if(text, special) - text.begin());
    out += text.substr(0, plain);
    if (plain == text.size()) break;
    const char c = text[plain];
    if (const size_t known = kEscaped.find(c); known != std::string_view::npos) {
      out += {'\\', kEscapes[known]};
    } else {
      out += {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
    }
    text.remove_prefix(plain + 1);
  }
  out += '"';
}

}  // namespace

Json::Json(float value) : Json(static_cast<double>(value)) {
  // Widening 0.1f gives 0.10000000149011612. Going through the float's shortest digits stores the
  // double nearest to 0.1 instead.
  std::array<char, 32> buffer;
  const std::string_view digits = Shortest(value, buffer);
  std::from_chars(digits.begin(), digits.end(), real_);
}

Json Json::Array(std::vector<Json> items) {
  Json json;
  json.kind_ = Kind::kArray;
  json.items_ = std::move(items);
  return json;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
  Json json;
  json.kind_ = Kind::kObject;
  // Set makes a repeated key replace the earlier value while keeping its first position.
  for (const auto& [key, value] : members) json.Set(key, value);
  return json;
}

Json Json::Parse(std::string_view text) {
  // Declared before `value`, which allocates from it, so that it is destroyed after it. Convert
  // copies everything out before either goes.
  boost::json::monotonic_resource memory;
  boost::json::parse_options options;
  options.allow_invalid_utf8 = true;  // whatever Dump wrote must be read back
  boost::json::error_code error;
  const boost::json::value value = boost::json::parse(text, error, &memory, options);
  if (error) throw JsonError("JSON parse error: " + error.message());
  return Convert(value);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  std::array<char, 32> buffer;
  switch (kind_) {
    case Kind::kNull:
      out += "null";
      break;
    case Kind::kBool:
      out += integer_ ? "true" : "false";
      break;
    case Kind::kInteger:
      out += Shortest(integer_, buffer);
      break;
    case Kind::kReal: {
      // JSON has no infinity or NaN, so these are written as 0.0. The added ".0" keeps the kind
      // across a round trip: 3 would be read back as an integer, 3.0 as a real.
      const std::string_view digits = Shortest(std::isfinite(real_) ? real_ : 0, buffer);
      out += digits;
      if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
      break;
    }
    case Kind::kString:
      DumpString(text_, out);
      break;
    case Kind::kArray:
    case Kind::kObject:
      out += IsArray() ? '[' : '{';
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) out += ',';
        if (IsObject()) {
          DumpString(keys_[i], out);
          out += ':';
        }
        items_[i].DumpTo(out);
      }
      out += IsArray() ? ']' : '}';
      break;
  }
}

bool Json::AsBool(bool fallback) const {
  if (IsNumber()) return AsDouble() != 0;
  return IsBool() ? integer_ != 0 : fallback;
}

int64_t Json::AsInt(int64_t fallback) const {
  // 2^63 is exact as a double, while the largest int64 is not. Casting a real outside the range is
  // undefined, so both ends are held first: 1e30 gives the maximum, -1e30 the minimum, and -2.9 is
  // cut to -2.
  constexpr double kBeyondRange = 0x1p63;
  if (kind_ == Kind::kInteger) return integer_;
  if (kind_ != Kind::kReal || std::isnan(real_)) return fallback;
  if (real_ >= kBeyondRange) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(std::max(real_, -kBeyondRange));
}

double Json::AsDouble(double fallback) const {
  if (kind_ == Kind::kInteger) return static_cast<double>(integer_);
  return kind_ == Kind::kReal && std::isfinite(real_) ? real_ : fallback;
}

// A linear search. Only objects have keys, so other kinds find nothing.
const Json* Json::Find(std::string_view key) const {
  const auto found = std::ranges::find(keys_, key);
  return found == keys_.end() ? nullptr : &items_[found - keys_.begin()];
}

const Json& Json::operator[](std::string_view key) const {
  const Json* found = Find(key);
  return found ? *found : kNull;
}

const Json& Json::operator[](size_t index) const {
  return index < items_.size() ? items_[index] : kNull;
}

// A change of kind discards the old contents: pushing onto the number 5 leaves an array with just
// the new item.
void Json::Become(Kind kind) {
  if (kind_ == kind) return;
  *this = Json();
  kind_ = kind;
}

void Json::Push(Json item) {
  Become(Kind::kArray);
  items_.push_back(std::move(item));
}

Json& Json::Set(std::string_view key, Json value) {
  if (const Json* found = Find(key)) {
    items_[found - items_.data()] = std::move(value);
  } else {
    Append(key, std::move(value));
  }
  return *this;
}

// Does not look for the key. A duplicate would stay in the text, while Find would see only the
// first.
void Json::Append(std::string_view key, Json value) {
  Become(Kind::kObject);
  keys_.emplace_back(key);
  items_.push_back(std::move(value));
}

void Json::Reserve(size_t size) {
  items_.reserve(size);
  if (IsObject()) keys_.reserve(size);
}

bool Json::operator==(const Json& other) const {
  // Numbers compare across kinds, so 1 equals 1.0.
  if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  if (kind_ == Kind::kReal) return real_ == other.real_;
  // Keys and values are compared by position, so objects with the same members in another order
  // are unequal.
  return integer_ == other.integer_ && text_ == other.text_ && keys_ == other.keys_ &&
         items_ == other.items_;
}

}  // namespace quillet
