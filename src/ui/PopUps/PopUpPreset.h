/*
 * Carries everything one standard popup needs: its texts, picture, buttons and manner, the answers
 * it can give, and the mapping of those answers to the stored choice enum. The preset is a record,
 * so the settings can hold it; it reaches the popup as a shared pointer.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Sprite.h"
#include "ui/PopUps/SmallPopupResponseEnum.h"

namespace quillet {

enum class PopUpResponse { Ok, Yes, No, ClickOutside };

// Ok and Yes both become Yes, and a click outside becomes Cancel. None and Unknown are never
// returned.
inline SmallPopupResponseEnum AsChoice(PopUpResponse response) {
  if (response == PopUpResponse::ClickOutside) return SmallPopupResponseEnum::Cancel;
  return response == PopUpResponse::No ? SmallPopupResponseEnum::No : SmallPopupResponseEnum::Yes;
}

enum class PopUpType { YesNoPanel, OkPanel };
// Names both enumerators again for reflection; a new one has to be added here too.
BOOST_DESCRIBE_ENUM(PopUpType, YesNoPanel, OkPanel)

// What one standard popup shows, and how it behaves.
struct PopUpPreset {
  using Callback = std::function<void(PopUpResponse)>;

  static constexpr char kDefaultAlias[] = "Default";

  PopUpPreset() = default;
  explicit PopUpPreset(bool isDefault)
      : Alias(kDefaultAlias), TitleText("Default Popup"), _IsDefault(isDefault) {}

  std::string Alias = "New PopUp Preset";
  PopUpType Type = PopUpType::OkPanel;
  std::string AliasOfThePrefabToUse = kDefaultAlias;
  std::string TitleText;
  std::string ContentText = "Contenido por defecto";
  const Sprite* ContentImage = nullptr;
  Callback ResponseCallback;  // without one, the preset is not shown
  bool StopTime = true;
  bool ClickThrough = false;
  bool ClickOutsideCloses = true;
  std::string OkText = "Ok";
  std::string YesText = "Yes";
  std::string NoText = "No";
  bool AutoTranslate = true;
  bool _IsDefault = false;
  bool DisableBackButton = false;  // the back key closes a popup without an answer

  // ResponseCallback is left out of the record, so a preset that was read has none until one is
  // assigned, as ShowPopUp does.
  QUILLET_RECORD(PopUpPreset, (), Alias, Type, AliasOfThePrefabToUse, TitleText, ContentText,
                 ContentImage, StopTime, ClickThrough, ClickOutsideCloses, OkText, YesText, NoText,
                 AutoTranslate, _IsDefault, DisableBackButton);
};

}  // namespace quillet
