/*
 * Writes the translation of `Key` to the Text on the same node, which Target looks up on first use
 * and then keeps.
 */
#include "DovrinLocalization/LocalizationText_TMP.h"

#include "DovrinLocalization/Localization.h"
#include "DovrinLocalization/LocalizationText.h"

namespace quillet {

void LocalizationText_TMP::OnEnabled() { FollowLanguage(this); }

void LocalizationText_TMP::Translate(Language language) {
  ShowTranslation(Target(), Key, language, {}, ForceAllCaps);
}

void LocalizationText_TMP::Translate(std::string_view key, Language language) {
  // An unknown key leaves the old one in place, and the text is translated from that.
  if (Localization::KeyExists(key)) Key = key;
  Translate(language);
}

Text& LocalizationText_TMP::Target() {
  if (!_myTMP) _myTMP = node().Get<Text>();
  return *_myTMP;
}

}  // namespace quillet
