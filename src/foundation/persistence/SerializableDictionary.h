/*
 * Holds its pairs in one vector and searches it from the front, which suits small maps. Lookups go
 * through Find, and both ways of adding search before they append, so keys stay unique. The
 * mutable iterators expose the keys as well, and a caller that changes one through them can break
 * that rule. For storage the pairs are split into two columns, which reading joins again by index.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

// A small map that keeps the order of insertion. It is stored as two parallel arrays, "_keys" and
// "_values". A settings record may write one as a plain object instead.
template <class Key, class Value>
class SerializableDictionary {
 public:
  using Entry = std::pair<Key, Value>;

  SerializableDictionary() = default;
  // A repeated key keeps its first position but takes the last value: a=1, b=2, a=3 gives a=3,
  // b=2.
  SerializableDictionary(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }
  // Null for an absent key. Good until the next change.
  Value* Find(const Key& key) {
    for (Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  const Value* Find(const Key& key) const {
    // The cast only lets both overloads share one search, which changes nothing.
    return const_cast<SerializableDictionary*>(this)->Find(key);
  }
  bool TryGetValue(const Key& key, Value& value) const {
    // The output is overwritten even when the key is absent, with a default value.
    value = ValueOr(key);
    return ContainsKey(key);
  }
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The given key was not present in the dictionary");
  }
  // Adds the key when it is absent.
  Value& operator[](const Key& key) {
    Value* value = Find(key);
    // Appending may move the entries, so a reference from an earlier call must not be used after a
    // new key is added.
    return value ? *value : entries_.emplace_back(key, Value{}).second;
  }
  void Add(Key key, Value value) {
    if (ContainsKey(key)) throw std::invalid_argument("The dictionary already has the given key");
    entries_.emplace_back(std::move(key), std::move(value));
  }
  bool Remove(const Key& key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  bool Contains(const Entry& entry) const { return std::find(begin(), end(), entry) != end(); }
  // The value must match too: with a=1 stored, removing the pair a=2 does nothing and answers
  // false.
  bool Remove(const Entry& entry) { return Contains(entry) && Remove(entry.first); }
  void Clear() { entries_.clear(); }

  std::vector<Key> Keys() const { return Column(&Entry::first); }
  std::vector<Value> Values() const { return Column(&Entry::second); }
  void CopyTo(std::span<Entry> array, size_t index) const {
    // The index is tested first because the subtraction is unsigned: for 3 places and index 5 it
    // would wrap to a huge number and pass.
    if (index > array.size() || array.size() - index < entries_.size()) {
      throw std::out_of_range("The array is too short for the dictionary");
    }
    std::copy(begin(), end(), array.begin() + index);
  }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  // Order counts here, so the same pairs inserted in another order compare unequal.
  bool operator==(const SerializableDictionary&) const = default;

  Json WriteJson() const {
    return Json::Object({{"_keys", ToJson(Keys())}, {"_values", ToJson(Values())}});
  }
  // A key that comes twice keeps its last value, and one without a value gets the default.
  void ReadJson(const Json& json) {
    const Json& keys = json["_keys"];
    const Json& values = json["_values"];
    // Input that fits neither form leaves the present entries as they are. That includes an object
    // with only one of the two arrays.
    if (keys.IsArray() && values.IsArray()) {
      Clear();
      // The keys set the count, so surplus values are ignored.
      for (size_t i = 0; i < keys.Size(); ++i) ReadEntry(keys[i], values[i]);
    } else if (!json.Keys().empty() && !json.Find("_keys") && !json.Find("_values")) {
      Clear();
      for (size_t i = 0; i < json.Size(); ++i) ReadEntry(json.Keys()[i], json[i]);
    }
  }

 private:
  template <class Part>
  std::vector<Part> Column(Part Entry::*part) const {
    std::vector<Part> column;
    for (const Entry& entry : entries_) column.push_back(entry.*part);
    return column;
  }
  void ReadEntry(const Json& keyJson, const Json& valueJson) {
    Key key{};
    FromJson(keyJson, key);
    // The assignment yields the stored value itself, reset to the default, so a repeated key is
    // not read on top of its earlier value.
    FromJson(valueJson, (*this)[key] = Value{});
  }

  std::vector<Entry> entries_;
};

}  // namespace quillet
