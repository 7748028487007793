#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Record.h"
#include "platform/engine/Template.h"

// The game's assets, by name. '/' and '\' are alike, and no name reaches outside the asset folders.
namespace quillet::Resources {

// For the host. Folders are searched in this order.
void SetFolders(std::vector<std::string> folders);

// By a path such as "tables/Localization.csv".
std::optional<std::string> Locate(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);

void RegisterTemplate(std::string_view name, Template build);
Template FindTemplate(std::string_view name);  // empty when there is none

// Drops the loaded records that nobody else holds.
void UnloadUnused();
// Drops that one if nobody else holds it, such as a film that has been played. Provided records
// stay.
void Unload(std::string_view name);

using Loader = std::shared_ptr<void> (*)(std::string_view name);
std::shared_ptr<void> LoadErased(std::string_view name, const std::type_info& type, Loader load);
void ProvideErased(std::string_view name, const std::type_info& type, std::shared_ptr<void> record);

// The settings record "settings/<name>.json", or what `T::LoadResource(name)` makes if T has that.
// One name always gives the same mutable object. Null when it is missing (a warning), malformed (an
// error) or already loaded as another type.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
  const Loader load = [](std::string_view wanted) -> std::shared_ptr<void> {
    if constexpr (requires { T::LoadResource(wanted); }) {
      return T::LoadResource(wanted);
    } else {
      const auto text = ReadFile("settings/" + std::string(wanted) + ".json");
      if (!text) return nullptr;
      auto record = std::make_shared<T>();
      ParseRecord(*text, *record);
      return record;
    }
  };
  return std::static_pointer_cast<T>(LoadErased(name, typeid(T), load));
}

// Puts a record in the place of the file's. Null makes the name missing.
template <class T>
void Provide(std::string_view name, std::shared_ptr<T> record) {
  ProvideErased(name, typeid(T), std::move(record));
}

// `auto record = co_await Resources::LoadAsync<T>(name);` takes a frame. The name must outlive it.
template <class T>
struct LoadAsync : NextFrame {
  explicit LoadAsync(std::string_view name) : name(name) {}
  std::shared_ptr<T> await_resume() const { return Load<T>(name); }
  std::string_view name;
};

}  // namespace quillet::Resources

namespace quillet {

// A template in a settings record is the name it was registered under.
template <>
struct JsonForm<Template> {
  static void Read(const Json& json, Template& value) {
    value = Resources::FindTemplate(json.AsString());
  }
};

}  // namespace quillet
