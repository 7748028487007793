/*
 * Replaces the player's level history with an invented one, up to a number typed by a developer.
 * The text is parsed and checked against the highest level before the history is built.
 */
#include "menus/debug/DebugPanel.h"

#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "platform/engine/Strings.h"
#include "platform/ui/Text.h"

namespace quillet {

void DebugPanel_Template::OnStart() {
  if (dontDestroyOnLoad) node().KeepAcrossScenes();
  node().SetActive(false);
}

void DebugPanel_Template::DebugPanel_FakeLevels() {
  const std::optional<int> level = Strings::ParseInt(FakeInput->GetText());
  if (!level) return Trace::LogError("DEBUG_PANEL: NO ES UN NUMERO");
  if (*level < 0 || *level > DBReader::GetMaxLevel()) {
    return Trace::LogError("DEBUG_PANEL: Nivel no encontrado");
  }
  FakeLevels(*level);
}

void DebugPanel_Template::FakeLevels(int levelToFakeTo) {
  Profile* profile = Profile::instance();
  if (!profile) return Trace::LogError("DEBUG_PANEL: NO Encuentro GAMEFLOW");
  std::vector<LevelProfile> history;
  // Entering 3 makes records for levels 1, 2 and 3; an id without parameters is skipped, and 0
  // empties the history. The old records are replaced, not extended.
  for (int id = 1; id <= levelToFakeTo; ++id) {
    if (const auto parameters = DBReader::GetLevelParameters(id)) {
      history.push_back(Fake_ModifyLevelProfile({/*beated=*/1, *parameters, id, /*tile=*/0}));
    }
  }
  profile->SetLevelHistory(std::move(history));
}

}  // namespace quillet
