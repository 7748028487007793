// The word check of a LevelSession.
#include <fmt/core.h>

#include "foundation/events/DataEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/utils/Extensions.h"
#include "game/ScriptableBBDD/AccentsDictionary.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/LevelSession.h"
#include "menus/tutorials/Tutorial.h"
#include "menus/tutorials/TutorialComponent_Swipe.h"

namespace quillet {
namespace {

// While the swipe tutorial runs, only the word that it shows counts.
std::optional<std::string> SwipeTutorialWord() {
  if (!Tutorial::IsTutorialActive(Tutorial::kSwipe)) return {};
  // Needs CurrentWord to be set for as long as the swipe tutorial is active.
  return TutorialComponent_Swipe::CurrentWord->FullWord();
}

}  // namespace

void LevelSession::CheckWord(const std::string& word, Profile& profileInstance, int delayIndex,
                             int MaxRocketDelay) {
  // The word found lies inside this session, and the check of the other words still runs after the
  // events, so the session must last until the end of this method.
  const auto keepAlive = shared_from_this();
  const WordData* found = FindDataWord(word);
  if (!found) return CheckHiddenWord(word, profileInstance);
  // The letters just found may have been the last ones missing in crossing words, so those are
  // completed right after.
  if (_checkWord(word, *found, delayIndex, MaxRocketDelay)) CheckAllOtherWords();
}

const WordData* LevelSession::FindDataWord(const std::string& word) const {
  const auto folded = [](const WordData& stored) {
    return AccentsDictionary::GetWordWithoutAccents(stored.FullWord());
  };
  auto found = std::ranges::find(_Words, AccentsDictionary::GetWordWithoutAccents(word), folded);
  // Second try with the traced text just as it came, still against the stored words without their
  // accents.
  if (found == _Words.end()) found = std::ranges::find(_Words, word, folded);
  return found == _Words.end() ? nullptr : &*found;
}

void LevelSession::CheckAllOtherWords() {
  const auto keepAlive = shared_from_this();
  for (const WordData& word : _Words) {
    // One pass is enough: all the letters of such a word were on show before, so completing it
    // reveals nothing new to the words already passed.
    if (word.IsShown() && !word.IsCompleted()) _checkWord(word.FullWord(), word, -1, -1);
  }
}

bool LevelSession::_checkWord(const std::string& traced, const WordData& word, int delayIndex,
                              int MaxRocketDelay) {
  // The tutorial's word is found already while the hand takes a breath before the next one.
  const std::optional<std::string> taught = SwipeTutorialWord();
  if (word.IsCompleted() || (taught && word.FullWord() != *taught)) {
    // A word that the tutorial does not want yet is plainly wrong, and just a completed one counts
    // as repeated.
    RejectWord(traced, &word, /*repeated=*/word.IsCompleted());
    return false;
  }
  // Each letter is copied, changed and written back to its cell and to all words through it. This
  // must come before the event below, whose isLastWord asks whether all words are completed by
  // now.
  for (LetterData letter : word.Letters()) WriteBack(letter.SetFound());
  GEvent_Data_WordIsCorrect{.session = shared_from_this(),
                            .wordIndex = word.WordID(),
                            .correctWord = &word,
                            .isLastWord = IsGameEnded(),
                            .Rocket_Delay = delayIndex,
                            .Max_Rocket_Delay = MaxRocketDelay}
      .FireEvent(fmt::format("GameData: Word {} is Correct", word.FullWord()));
  return true;
}

void LevelSession::CheckHiddenWord(const std::string& traced, Profile& profile) {
  if (!DBReader::IsHidden(traced) || Tutorial::IsAnyTutorialActive()) return RejectWord(traced);
  // The level's own list is asked first, so a word on it never reaches the profile. A profile set
  // that is full is reported as repeated too, although the word may be new.
  bool repeated = Contains(hiddenWordsReclaimed, traced);
  if (!repeated) {
    const AddHiddenResult result = profile.AddHiddenSet(traced);
    repeated =
        result == AddHiddenResult::NotAdded_Repeated || result == AddHiddenResult::NotAdded_Full;
  }
  GEvent_Data_WordIsHidden{.session = shared_from_this(), .word = traced, .isRepeated = repeated}
      .FireEvent("Data: Word is Hidden, launching Add To hidden set operation");
}

// The event carries the text as it was traced, which may differ from the stored word in its
// accents. The word stays null when the text matches none in the level.
void LevelSession::RejectWord(const std::string& traced, const WordData* word, bool repeated) {
  GEVent_Data_WordIsWrong{
      .session = shared_from_this(), .wrongWord = traced, .isRepeated = repeated, .WordData = word}
      .FireEvent(fmt::format("GameData: Word {} is Wrong", traced));
}

}  // namespace quillet
