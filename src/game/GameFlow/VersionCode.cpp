/*
 * Writes the version, between its prefix and suffix, into the node's text, and does nothing
 * without a text.
 */
#include "game/GameFlow/VersionCode.h"

#include "game/GameFlow/GameBehaviour.h"
#include "platform/ui/Text.h"

namespace quillet {

const std::string& VersionCode::versionCode() { return GameBehaviour::GetVersionString(); }

void VersionCode::UpdateText() {
  if (Text* myText = node().Get<Text>())
    myText->SetText(Version_Prefix + versionCode() + Version_Sufix);
}

}  // namespace quillet
