/*
 * Finds assets by name: files through an ordered list of folders, records and templates through
 * two maps keyed by the normalized name. Typed loads end in LoadErased, which runs the given
 * loader only for a name that has no entry yet and then keeps the result. The map shares ownership
 * of its records with the callers, and the reference counts decide what unloading may drop.
 */
#include "platform/engine/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/PerRun.h"

namespace quillet::Resources {
namespace {

struct Loaded {
  const std::type_info* type = nullptr;
  std::shared_ptr<void> record;
  bool provided = false;
};

// A count of 1 means that the map is the sole holder. Provided records are kept even then, because
// loading the name again would run its loader instead.
bool Unused(const Loaded& loaded) { return !loaded.provided && loaded.record.use_count() == 1; }

struct State {
  std::vector<std::string> folders;
  std::map<std::string, Loaded> records;
  std::map<std::string, Template> templates;
};
PerRun<State> state;

std::string Normalized(std::string_view name) {
  std::string normalized(name);
  std::ranges::replace(normalized, '\\', '/');
  return normalized;
}

}  // namespace

void SetFolders(std::vector<std::string> folders) { state->folders = std::move(folders); }

std::optional<std::string> Locate(std::string_view path) {
  const std::string relative = Normalized(path);
  // Two dots in a row refuse the name wherever they stand, so "a..b.png" finds nothing either.
  if (relative.find("..") != std::string::npos) return std::nullopt;
  for (const std::string& folder : state->folders) {
    std::string candidate = fmt::format("{}/{}", folder, relative);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view path) {
  const auto located = Locate(path);
  if (!located) return std::nullopt;
  std::ifstream file(*located, std::ios::binary | std::ios::ate);
  // Opening at the end makes tellg the size. After a failed open it is -1, which gives an empty
  // buffer and then a failed read; an empty file reads 0 bytes and succeeds.
  std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
  if (file.seekg(0).read(bytes.data(), std::ssize(bytes))) return bytes;
  Log::Error(fmt::format("The asset '{}' cannot be read", path));
  return std::nullopt;
}

void RegisterTemplate(std::string_view name, Template build) {
  state->templates[Normalized(name)] = std::move(build);
}

Template FindTemplate(std::string_view name) {
  const auto found = state->templates.find(Normalized(name));
  return found == state->templates.end() ? nullptr : found->second;
}

void UnloadUnused() {
  std::erase_if(state->records, [](const auto& entry) { return Unused(entry.second); });
}

void Unload(std::string_view name) {
  const auto known = state->records.find(Normalized(name));
  if (known != state->records.end() && Unused(known->second)) state->records.erase(known);
}

std::shared_ptr<void> LoadErased(std::string_view name, const std::type_info& type, Loader load) {
  const std::string key = Normalized(name);
  if (const auto known = state->records.find(key); known != state->records.end()) {
    // A provided null also comes back from here, so the loader does not run for it.
    return *known->second.type == type ? known->second.record : nullptr;
  }
  try {
    // Stored only on success, so a name that failed is tried, and logged, again at the next call.
    if (auto record = load(key)) return (state->records[key] = {&type, std::move(record)}).record;
    Log::Warning(fmt::format("The asset '{}' is missing", key));
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("The asset '{}' is malformed: {}", key, failure.what()));
  }
  return nullptr;
}

void ProvideErased(std::string_view name, const std::type_info& type,
                   std::shared_ptr<void> record) {
  state->records[Normalized(name)] = {&type, std::move(record), true};
}

}  // namespace quillet::Resources
