/*
 * Dumps the profile and the current session as JSON, one section each. Without a profile there are
 * no sections, and the session is not touched.
 */
#include "menus/debug/DebugConsole.h"

#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"

namespace quillet {

std::vector<DebugConsoleExtraReport::Section> DebugConsoleExtraReport::extractExtras() {
  const Profile* profile = Profile::instance();
  if (!profile) return {};
  return {{"Log", "[Profile/JSON]", profile->AsJson().Dump()},
          {"Log", "[Session/JSON]", GameFlow::i()->CurrentSession->AsJson().Dump()}};
}

}  // namespace quillet
