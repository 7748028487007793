#pragma once

#include "screens/level/LevelFrame.h"

namespace quillet {

class InGameUIController;

void BuildHiddenWordsButton(const LevelFrame& frame, InGameUIController& ui);

// The two forms of "HiddenWordsPopUp". The game ships with the list.
Node& BuildHiddenWordsList(Node& parent);
Node& BuildHiddenWordsSlots(Node& parent);

}  // namespace quillet
