#pragma once

#include <string>
#include <vector>

#include "platform/engine/Record.h"

namespace quillet {

// Appends what `ToJson(value).Dump()` would give, without building the tree first. For a record
// with a long list, that tree is most of the work.
template <class T>
void AppendJson(const T& value, std::string& out);

template <class T>
void AppendJson(const std::vector<T>& items, std::string& out) {
  out += '[';
  for (const T& item : items) {
    if (out.back() != '[') out += ',';
    AppendJson(item, out);
  }
  out += ']';
}

template <class T>
void AppendJson(const T& value, std::string& out) {
  if constexpr (DescribedRecord<T> && !requires { value.WriteJson(); }) {
    if constexpr (requires(T& record) { record.BeforeSave(); }) const_cast<T&>(value).BeforeSave();
    out += '{';
    ForEachField<T>([&](auto field) {
      if (out.back() != '{') out += ',';
      out.append("\"").append(field.name).append("\":");
      AppendJson(value.*field.pointer, out);
    });
    out += '}';
  } else {
    out += ToJson(value).Dump();
  }
}

}  // namespace quillet
