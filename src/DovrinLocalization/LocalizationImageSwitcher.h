#pragma once

#include <optional>

#include "DovrinLocalization/LanguageMap.h"
#include "platform/ui/Image.h"

namespace quillet {

using LocalizationImageSwitcher_Dictionary = LanguageMap<Sprite>;

// Gives the image on its node the sprite of the selected language.
class LocalizationImageSwitcher : public Component {
 public:
  std::optional<LocalizationImageSwitcher_Dictionary> Images;

  void Translate(Language language = Language::Unknown);
  void Translate(std::string_view /*key*/, Language language) { Translate(language); }
  const Sprite* GetSpriteFromDictionary(Language language) const;  // with the fallbacks
  const Sprite* CheckImage(Language language) const;               // without

  void OnEnabled() override;

 private:
  Ref<Image> _myIMG;
};

}  // namespace quillet
