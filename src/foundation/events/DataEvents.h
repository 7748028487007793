/*
 * Defines the messages that report changes in the level's data: words tried, hints and chests
 * given, letters changed, experience and coins gained. They carry plain values next to pointers
 * into the level's data, and those pointers are borrowed for the time of delivery. A listener that
 * needs a word or letter later must copy what it needs.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/events/GEvent.h"
#include "foundation/utils/IntVector.h"

// What has happened to the level's words and letters, and to the player's experience.
namespace quillet {

class LevelSession;
struct LetterData;
struct WordData;
enum class AddHiddenResult;
enum class LetterState;

struct GEVent_Data_WordIsWrong : GEvent<GEVent_Data_WordIsWrong> {
  std::shared_ptr<LevelSession> session;
  std::string wrongWord;
  bool isRepeated = false;
  // The type is qualified because the member has the same name, which hides the type inside the
  // struct.
  const quillet::WordData* WordData = nullptr;
};

struct GEvent_Data_WordIsCorrect : GEvent<GEvent_Data_WordIsCorrect> {
  std::shared_ptr<LevelSession> session;
  int wordIndex = 0;
  const WordData* correctWord = nullptr;
  bool isLastWord = false;
  int Rocket_Delay = 0;
  int Max_Rocket_Delay = 0;
};

struct GEvent_Data_WordIsHidden : GEvent<GEvent_Data_WordIsHidden> {
  std::shared_ptr<LevelSession> session;
  std::string word;
  bool isRepeated = false;
};

struct GEvent_Data_HintGiven : GEvent<GEvent_Data_HintGiven> {
  std::shared_ptr<LevelSession> session;
  const WordData* word = nullptr;
  const LetterData* letter = nullptr;
  // Empty unless the sender gives one, so test it before the call.
  std::function<void(int)> callback;
  std::string HintType;
  int index = 0;
  bool LaunchAnalytics = false;
};

struct GEvent_Data_ChestGiven : GEvent<GEvent_Data_ChestGiven> {
  std::shared_ptr<LevelSession> session;
  bool showPanel = false;
};

struct GEvent_Data_BeesTaken : GEvent<GEvent_Data_BeesTaken> {
  // The vector owns only the pointers, so copying it does not make the words last longer.
  std::vector<const WordData*> WordsImplicated;
  std::vector<IntVector> AffectedLettersID;
};

struct GEvent_Data_OnHiddenAdded : GEvent<GEvent_Data_OnHiddenAdded> {
  // The braces give the enum's zero value, since its names are not known at this point.
  AddHiddenResult AddOperationResult{};
  std::string Word;
  bool playAnimationOnly = false;
  int AmountOfHints = 0;
};

struct GEvent_Data_OnHiddenFinished : GEvent<GEvent_Data_OnHiddenFinished> {
  int RewardAmount = 0;
};

struct GEvent_Data_Exp : GEvent<GEvent_Data_Exp> {
  int exp = 0;
  int level = 0;
  bool newLevel = false;
};

struct GEvent_Data_OnLetterStatusChanged : GEvent<GEvent_Data_OnLetterStatusChanged> {
  // The state travels by value, apart from the letter that data points to.
  LetterState lastState{};
  const LetterData* data = nullptr;
};

struct GEvent_Data_PlayerGainsCoin : GEvent<GEvent_Data_PlayerGainsCoin> {
  int Amount = 0;
  std::string Reason;
  IntVector LetterID;
};

}  // namespace quillet
