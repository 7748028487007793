#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace quillet {

// Shows the game's version in the text on its node.
class VersionCode : public Component {
 public:
  std::string Version_Prefix = "v ";
  std::string Version_Sufix;

  static const std::string& versionCode();
  void UpdateText();

  void OnEnabled() override { UpdateText(); }
};

}  // namespace quillet
