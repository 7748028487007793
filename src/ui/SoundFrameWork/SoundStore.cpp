/*
 * Finds clips by alias in the current settings, as pointers into the settings' own vectors, and
 * can pick one of several matches at random. Those pointers hold only while these settings live,
 * so callers that want to change an entry must copy it.
 */
#include "ui/SoundFrameWork/SoundStore.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

template <class Entry>
std::vector<const Entry*> LookForAlias(const std::vector<Entry>& entries, std::string_view alias,
                                       std::string_view emptyStoreWarning) {
  // The warning is for a store without entries; an alias that merely matches nothing gives an
  // empty list in silence.
  if (entries.empty() && SoundSystem::debug) Log::Warning(emptyStoreWarning);
  std::vector<const Entry*> found;
  for (const Entry& entry : entries) {
    if (entry.Alias == alias) found.push_back(&entry);
  }
  return found;
}

template <class Item>
Item RandomItem(const std::vector<Item>& items) {
  // An empty list gives an empty Item, which is null for the pointers used here.
  return items.empty() ? Item{} : items[Random::Range(0, static_cast<int>(items.size()))];
}

}  // namespace

void SoundStore::Initialize(std::shared_ptr<SoundStoreSettings> settings) {
  // Null keeps the present settings, so settings_ is never null and the lookups can dereference it
  // unchecked.
  if (settings) settings_ = std::move(settings);
}

std::vector<const SoundParity*> SoundStore::GetAllAlias(std::string_view alias) const {
  return LookForAlias(settings_->Sounds, alias, "El Store de Sonidos esta vacío!");
}

std::vector<const MusicParity*> SoundStore::GetAllMusicAlias(std::string_view alias) const {
  return LookForAlias(settings_->Musics, alias, "El Store de Música esta vacío!");
}

const SoundParity* SoundStore::GetAlias(std::string_view alias) const {
  return RandomItem(GetAllAlias(alias));
}

const MusicParity* SoundStore::GetMusicAlias(std::string_view alias) const {
  return RandomItem(GetAllMusicAlias(alias));
}

}  // namespace quillet
