#include "driver/GameProbe.h"

#include "ui/PopUps/PopUp_Template.h"

namespace quillet::GameProbe {

// TODO(LetterController): whether the wheel takes a trace, and nothing covers it.
bool Playable() { return false; }

std::vector<std::string> Popups() { return PopUp_Template::OpenPopUps(); }

// TODO(GameFlow): ToJson of the profile and of the level session.
Json SavedProfile() { return nullptr; }
Json SavedSession() { return nullptr; }

// TODO(LetterController): Stage::ScreenPosition of an unused wheel letter for each of the word's.
std::vector<Vec2> WheelPath(std::string_view /*word*/) { return {}; }

}  // namespace quillet::GameProbe
