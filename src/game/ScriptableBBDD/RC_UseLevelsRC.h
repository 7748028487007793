/*
 * Models a remote configuration value as a list of per-language switches, searched by language
 * code.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/RemoteConfig/RemoteConfigModel.h"

namespace quillet {

struct UseLevelsRCLanguage {
  std::string lang = "ES";
  bool useHardcodedLevels = false;
  QUILLET_RECORD(UseLevelsRCLanguage, (), lang, useHardcodedLevels);
};

// Which languages take the built-in level order instead of the remote one.
struct RC_UseLevelsRC : RemoteConfigModel {
  static constexpr std::string_view RC_KEY = "USE_LEVELS_RC";
  std::string_view key() const override { return RC_KEY; }

  std::vector<UseLevelsRCLanguage> languages;
  QUILLET_RECORD(RC_UseLevelsRC, (), languages);

  // Compares codes exactly and gives the first match, or null for a language not listed. The
  // pointer leads into `languages`, so it must not outlive a change to that list.
  const UseLevelsRCLanguage* Get(std::string_view language) const {
    const auto found = std::ranges::find(languages, language, &UseLevelsRCLanguage::lang);
    return found == languages.end() ? nullptr : &*found;
  }
};

}  // namespace quillet
