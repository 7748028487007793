#pragma once

#include <string>

#include "DovrinLocalization/Language.h"
#include "platform/ui/Text.h"

namespace quillet {

// Makes the plain text on its node translate itself. It knows neither arguments nor fonts.
class LocalizationText_TMP : public Component {
 public:
  std::string Key;
  bool ForceAllCaps = false;

  const std::string& text() { return Target().GetText(); }
  void Translate(Language language = Language::Unknown);
  // The key replaces `Key` only if the table has it.
  void Translate(std::string_view key, Language language = Language::Unknown);

  void OnEnabled() override;

 private:
  Text& Target();

  Ref<Text> _myTMP;
};

}  // namespace quillet
