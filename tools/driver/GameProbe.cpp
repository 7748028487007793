#include "driver/GameProbe.h"

#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "ui/PopUps/PopUp_Template.h"

namespace quillet::GameProbe {

// TODO(LetterController): whether the wheel takes a trace, and nothing covers it.
bool Playable() { return false; }

std::vector<std::string> Popups() { return PopUp_Template::OpenPopUps(); }

Json SavedProfile() { return Profile::instance() ? Profile::instance()->AsJson() : nullptr; }

Json SavedSession() {
  const GameFlow* flow = GameFlow::i();
  return flow && flow->CurrentSession ? flow->CurrentSession->AsJson() : nullptr;
}

// TODO(LetterController): Stage::ScreenPosition of an unused wheel letter for each of the word's.
std::vector<Vec2> WheelPath(std::string_view /*word*/) { return {}; }

}  // namespace quillet::GameProbe
