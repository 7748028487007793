#pragma once

#include "DovrinLocalization/Language.h"
#include "foundation/persistence/SerializableDictionary.h"

namespace quillet {

// A font or a picture for each language. The one under `Unknown` serves those that have none.
template <class Asset>
using LanguageMap = SerializableDictionary<Language, const Asset*>;

// The language's own, or else the common one, the fallback language's, or the first.
template <class Asset>
const Asset* BestFor(const LanguageMap<Asset>& assets, Language language, Language fallback) {
  for (const Language wanted : {language, Language::Unknown, fallback}) {
    if (const Asset* asset = assets.ValueOr(wanted)) return asset;
  }
  return assets.Count() == 0 ? nullptr : assets.begin()->second;
}

}  // namespace quillet
