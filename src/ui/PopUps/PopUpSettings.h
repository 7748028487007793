#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "ui/PopUps/PopUpPreset.h"

namespace quillet {

// A template of standard popups, with a PopUpObject on its root.
struct PopUpPrefab {
  std::string Alias = "New Prefab";
  Template Prefab;
  int PopUpsToInitialize = 2;
  bool IsDefault = false;

  QUILLET_RECORD(PopUpPrefab, (), Alias, Prefab, PopUpsToInitialize, IsDefault);
};

// The settings record "PopUpSettings".
struct PopUpSettings {
  std::vector<PopUpPrefab> Prefabs;
  std::vector<std::shared_ptr<PopUpPreset>> Presets;  // shared with the popups that show them

  // Falls back on the preset "Default", and then on a new one.
  std::shared_ptr<PopUpPreset> GetPreset(std::string_view alias) const;
  const PopUpPrefab* GetPrefab(std::string_view alias) const;  // null when there is none
  std::vector<std::string> GetAllPrefabAlias() const;
  std::vector<std::string> GetAllPresetsAlias() const;
  bool IsDefaultInPrefabs() const { return GetPrefab(PopUpPreset::kDefaultAlias) != nullptr; }
  bool IsDefaultInPresets() const { return FindPreset(PopUpPreset::kDefaultAlias) != nullptr; }

  QUILLET_RECORD(PopUpSettings, (), Prefabs, Presets);

 private:
  std::shared_ptr<PopUpPreset> FindPreset(std::string_view alias) const;
};

// The settings record "AdvancedPopUpSettings": {"AdvancedPopUp": {popup's name: template's name}}.
struct AdvancedPopUpSettings {
  struct Entry {
    std::string name;
    Template build;
  };
  std::vector<Entry> AdvancedPopUp;

  void ReadJson(const Json& json);
};

}  // namespace quillet
