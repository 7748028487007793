#pragma once

#include "DovrinLocalization/Localization.h"
#include "foundation/RemoteConfig/RC_RawString_RCSettings.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/RemoteConfig/RemoteConfig_Profile.h"
#include "game/ScriptableBBDD/ScriptableBBDD.h"
#include "platform/engine/Resources.h"
#include "support/FoundationTest.h"

namespace quillet {

// An engine with the level database, in English. To replace a language's file, write it to
// `resourceFolder` before the first query.
class PuzzleTest : public FoundationTest {
 protected:
  PuzzleTest() {
    Localization::ChangeLanguage(Language::English);
    BBDDManager::Use(Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
  }

  static GamePlay_RCSettings& GamePlay() { return RemoteConfigManager::GamePlaySettings(); }
  // Sets one of the remote keys that have no record.
  static void SetRemoteText(const std::string& key, const std::string& text) {
    auto& texts = RemoteConfigManager::Profile_RCSettings().RawStrings;
    if (!texts) texts = std::make_shared<RC_RawString_RCSettings>();
    texts->SetRawString(key, text);
  }
};

}  // namespace quillet
