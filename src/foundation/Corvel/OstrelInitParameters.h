#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/engine/Resources.h"

namespace quillet {

enum class OstrelInitStatus {
  Initializing,
  Load_Started,
  Load_Finished,
  Plugin_Started,
  Plugin_Finished,
  Ready,             // the only one that advances the loader
  Waiting_For_User,  // stops the start-up clock
  User_Finished,
};

// What a starting module is given. It is cheap to copy, and a copy may be kept.
struct OstrelInitParameters {
  // `load` runs a frame later; `deliver` after it.
  using SettingsLoader =
      std::function<void(std::string path, std::string ostrelName, Action load, Action deliver)>;

  Ref<Node> gameObject;  // the loader's node: components added here last the whole run
  Action Callback;       // reports Ready
  std::function<void(const std::string& name, OstrelInitStatus, std::optional<DateTime>,
                     const std::string& extraText)>
      OstrelCallback;
  SettingsLoader _scriptableObjectLoaderHelper;
  std::string _ostrelName;

  void FireOstrelCallback(OstrelInitStatus status, std::optional<DateTime> time = {},
                          const std::string& extraText = {}) const {
    if (OstrelCallback) OstrelCallback(_ostrelName, status, time, extraText);
  }

  // Loads a settings record, and calls back with it, or with null when there is none.
  template <class Record>
  void ScriptableObjectLoaderHelper(const std::string& path,
                                    std::function<void(std::shared_ptr<Record>)> callback) const {
    if (!_scriptableObjectLoaderHelper) return;
    const auto record = std::make_shared<std::shared_ptr<Record>>();
    _scriptableObjectLoaderHelper(
        path, _ostrelName, [record, path] { *record = Resources::Load<Record>(path); },
        [record, callback] { callback(*record); });
  }
};

}  // namespace quillet
