/*
 * Finds presets and prefabs by alias with a linear search in which the first match wins, and turns
 * the advanced settings' name-to-template map into a list.
 */
#include "ui/PopUps/PopUpSettings.h"

namespace quillet {

std::shared_ptr<PopUpPreset> PopUpSettings::FindPreset(std::string_view alias) const {
  for (const auto& preset : Presets) {
    // Empty slots in the list are skipped here and in GetAllPresetsAlias.
    if (preset && preset->Alias == alias) return preset;
  }
  return nullptr;
}

std::shared_ptr<PopUpPreset> PopUpSettings::GetPreset(std::string_view alias) const {
  if (auto preset = FindPreset(alias)) return preset;
  if (auto preset = FindPreset(PopUpPreset::kDefaultAlias)) return preset;
  // Made anew on each such call and not added to Presets, so changes to it do not reach later
  // callers.
  return std::make_shared<PopUpPreset>();
}

const PopUpPrefab* PopUpSettings::GetPrefab(std::string_view alias) const {
  const auto found = std::ranges::find(Prefabs, alias, &PopUpPrefab::Alias);
  // Points into Prefabs, so it holds only until that vector changes.
  return found != Prefabs.end() ? &*found : nullptr;
}

std::vector<std::string> PopUpSettings::GetAllPrefabAlias() const {
  std::vector<std::string> aliases;
  for (const PopUpPrefab& prefab : Prefabs) aliases.push_back(prefab.Alias);
  return aliases;
}

std::vector<std::string> PopUpSettings::GetAllPresetsAlias() const {
  std::vector<std::string> aliases;
  for (const auto& preset : Presets) {
    if (preset) aliases.push_back(preset->Alias);
  }
  return aliases;
}

void AdvancedPopUpSettings::ReadJson(const Json& json) {
  const Json& templates = json["AdvancedPopUp"];
  for (const std::string& name : templates.Keys()) {
    // Entries are appended without checking the template; the code that builds the popups skips an
    // empty one.
    AdvancedPopUp.push_back({name, Resources::FindTemplate(templates[name].AsString())});
  }
}

}  // namespace quillet
