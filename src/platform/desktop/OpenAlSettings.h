#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillet {

// OpenAL mixes in updates of 1,024 frames unless its settings say otherwise, and wakes for each:
// for music that plays on through a still level, most of what the mixing costs. The game offers
// longer updates as a system-wide default, in a folder of settings that OpenAL reads before the
// player's own, and only when none of OpenAL's files of settings names an update's size or count,
// so that a player who set either keeps exactly what they set. The folder is `sound/openal` among
// the shipped assets. Call before any thread starts: it changes the environment.
void OfferOpenAlSettings(const std::filesystem::path& assets);

// The value that XDG_CONFIG_DIRS takes for OfferOpenAlSettings, or nothing when OpenAL's own
// files (`files`, as OpenAlSettingsFiles names them) already choose the updates.
std::optional<std::string> FoldersOfferingSettings(const std::filesystem::path& folder,
                                                   const std::vector<std::filesystem::path>& files,
                                                   const std::optional<std::string>& folders);

using Variable = std::function<std::optional<std::string>(const char*)>;

// The files of settings that OpenAL reads on this system, in the order it reads them.
std::vector<std::filesystem::path> OpenAlSettingsFiles(const Variable& variable,
                                                       const std::filesystem::path& program);

}  // namespace quillet
