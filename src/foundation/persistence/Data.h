#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/persistence/SavedRecord.h"
#include "platform/engine/RecordText.h"

namespace quillet {

// The base of a record `T` that has a file of its own. `T` is owned by a shared_ptr, can be made
// without arguments, and names itself for the reports in `kKindName`:
//
//   profile = std::make_shared<Profile>(version)->Load();
//
// So that its JSON form is compiled once, its header ends with `extern template class Data<T>;` and
// its source file has `template class Data<T>;`.
template <class T>
class Data : public SavedRecord, public std::enable_shared_from_this<T> {
 public:
  QUILLET_RECORD(Data, (SavedRecord));

  using SavedRecord::SavedRecord;

  // The stored record, or this one when nothing readable is stored.
  std::shared_ptr<T> Load() {
    const Pointer stored = ReadNewest();
    return stored ? std::static_pointer_cast<T>(stored) : this->shared_from_this();
  }
  // Null when the file makes no sense. Throws FileError when it cannot be opened.
  std::shared_ptr<T> LoadFrom(const std::string& filename) const {
    return std::static_pointer_cast<T>(ReadFile(filename));
  }
  // Never throws, and leaves Save_Time unset.
  std::shared_ptr<T> LoadFrom_old(const std::string& filename) const {
    return std::static_pointer_cast<T>(ReadFileWithoutTime(filename));
  }
  // A record that was saved inside another one; null unless the JSON is a record of this kind.
  std::shared_ptr<T> FromStoredJson(const Json& json) const;

  Json AsJson() const override;

 private:
  std::string_view KindName() const override;
  std::string AsText() const override;
  Pointer Parse(std::string_view json) const override;
};

template <class T>
Json Data<T>::AsJson() const {
  return ToJson(static_cast<const T&>(*this));
}

template <class T>
std::string_view Data<T>::KindName() const {
  return T::kKindName;
}

template <class T>
std::string Data<T>::AsText() const {
  std::string text;
  AppendJson(static_cast<const T&>(*this), text);
  return text;
}

template <class Record>
bool HasStoredField(std::string_view name) {
  bool found = false;
  ForEachField<Record>([&](auto field) { found = found || field.name == name; });
  return found;
}

// A record of another kind, such as a level's file copied over the profile's, has members of its
// own and none of T's. Members that T no longer has, or does not have yet, are no such sign.
template <class T>
bool IsOfAnotherKind(const Json& json) {
  bool foreign = false;
  for (const std::string& name : json.Keys()) {
    if (HasStoredField<SavedRecord>(name)) continue;
    if (HasStoredField<T>(name)) return false;
    foreign = true;
  }
  return foreign;
}

template <class T>
SavedRecord::Pointer Data<T>::Parse(std::string_view json) const {
  const Json text = Json::Parse(json);
  if (!text.IsObject()) throw JsonError("JSON must represent an object type.");
  if (IsOfAnotherKind<T>(text)) throw JsonError("This is no " + std::string(T::kKindName) + ".");
  auto record = std::make_shared<T>();
  FromJson(text, *record);
  return record;
}

template <class T>
std::shared_ptr<T> Data<T>::FromStoredJson(const Json& json) const {
  if (!json.IsObject() || IsOfAnotherKind<T>(json)) return nullptr;
  auto record = std::make_shared<T>();
  FromJson(json, *record);
  record->Save_Time = DateTime::FromBinary(record->Save_Time_Binary);
  return record;
}

}  // namespace quillet
