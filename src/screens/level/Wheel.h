#pragma once

#include "screens/level/LevelFrame.h"

namespace quillet {

class LetterControlManager;

// The wheel with its trace line, its shuffle button and the preview of the traced word.
LetterControlManager& BuildWheel(const LevelFrame& frame);
// Before its first letter is taken: a recording's letters go on with a trace whatever opens.
void UseRecordingLetters(LetterControlManager& wheel);

}  // namespace quillet
