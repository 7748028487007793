/*
 * Swaps an image's sprite to match the language. FollowLanguage calls Translate once a table is
 * ready and again at each change; a missing dictionary or sprite logs a warning and leaves the
 * image alone.
 */
#include "DovrinLocalization/LocalizationImageSwitcher.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/trace/Trace.h"

namespace quillet {

void LocalizationImageSwitcher::OnEnabled() { FollowLanguage(this); }

void LocalizationImageSwitcher::Translate(Language language) {
  if (!Images) {
    return Trace::LogWarning("LocalizationImageSwitcher: I dont have a Dictionary of Sprites!");
  }
  if (language == Language::Unknown) language = Localization::SelectedLanguage();
  const Sprite* sprite = GetSpriteFromDictionary(language);
  if (!sprite) {
    return Trace::LogWarning("LocalizationImageSwitcher: No Image found on the dicctionary!");
  }
  // Looked up on first use and then kept; the node must carry an Image.
  if (!_myIMG) _myIMG = node().Get<Image>();
  _myIMG->SetSprite(sprite);
}

const Sprite* LocalizationImageSwitcher::GetSpriteFromDictionary(Language language) const {
  // Falls back on English, not on the record's defaultLanguage, which serves fonts.
  return Images ? BestFor(*Images, language, Localization::defaultLanguage) : nullptr;
}

const Sprite* LocalizationImageSwitcher::CheckImage(Language language) const {
  return Images ? Images->ValueOr(language) : nullptr;
}

}  // namespace quillet
