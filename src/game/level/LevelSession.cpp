/*
 * Builds, stores and checks the puzzle of a level. A start runs through the base class first and
 * then through FinishStart, which gives the free letters and draws the wand's seed. One letter
 * exists several times, in its grid cell and in each word through it, and WriteBack keeps those
 * copies in the same state. IsPlayable verifies that agreement, because the grid and the words are
 * stored apart and could differ once loaded.
 */
#include "game/level/LevelSession.h"

#include <algorithm>

#include "foundation/utils/Extensions.h"
#include "game/GameFlow/GameFlow.h"
#include "game/ScriptableBBDD/AccentsDictionary.h"
#include "game/generator/CrosserManager.h"
#include "game/level/IniHintsManager.h"
#include "platform/engine/Unicode.h"

namespace quillet {

template class Data<LevelSession>;

namespace {

constexpr int kWandSeeds = 9'999'999;
constexpr int kLongestGridSide = 200;  // far beyond what thirteen words can reach

// Adds to the wheel whatever it lacks to trace the word.
void AddMissingLetters(std::u32string& wheel, const std::u32string& word) {
  for (char32_t letter : word) {
    // Counts letter by letter: the wheel "abc" and the word "abba" give "abcab", as one more a and
    // one more b are needed.
    if (std::ranges::count(wheel, letter) < std::ranges::count(word, letter)) wheel += letter;
  }
}

bool CanTrace(const std::u32string& wheel, const WordData& word) {
  std::u32string needed = wheel;
  AddMissingLetters(needed, Unicode::Decode(word.FullWord()));
  // If nothing had to be added, the wheel holds each letter at least as often as the word does.
  return needed == wheel;
}

}  // namespace

void LevelSession::BeforeSave() {
  LevelSession_Template::BeforeSave();
  // An empty grid leaves the stored size and cells as they were.
  if (Grid.Empty()) return;
  _gridSize = Grid.Size();
  _grid = Grid.Cells();
}

void LevelSession::AfterLoad() {
  LevelSession_Template::AfterLoad();
  const auto fits = [](int side) { return side > 0 && side <= kLongestGridSide; };
  // The sides are bounded before they are multiplied, so the product stays within 200 * 200 and
  // cannot overflow. If the size and the number of cells disagree, Grid is left alone.
  if (fits(_gridSize.X) && fits(_gridSize.Y) && std::ssize(_grid) == _gridSize.X * _gridSize.Y) {
    Grid = {_gridSize, _grid};
  }
}

bool LevelSession::IsPlayable() const {
  const std::u32string wheel = Unicode::Decode(MainWord_Shuffled);
  const auto soundWord = [&](const WordData& word) {
    return IsSound(word) && CanTrace(wheel, word);
  };
  const auto soundCell = [this](const LetterData& cell) {
    // Comparing addresses proves that the position written in a cell is the very place where it
    // lies in the grid.
    return cell.IsEmptyCell() || (IsSound(cell) && &Grid[cell.GridPosition()] == &cell);
  };
  return !_Words.empty() && std::ranges::all_of(_Words, soundWord) &&
         std::ranges::all_of(Grid.Cells(), soundCell);
}

// The letters must spell the full word, and each must carry the ID made of this word and its own
// index. Looking up the word's ID must lead back to this same object, so of two words with one ID
// the second fails.
bool LevelSession::IsSound(const WordData& word) const {
  std::string spelled;
  for (int index = 0; const LetterData& letter : word.Letters()) {
    if (!IsSound(letter) ||
        letter.GetIDForWord(word.WordID()) != IntVector{word.WordID(), index++}) {
      return false;
    }
    spelled += letter.Value();
  }
  return !spelled.empty() && spelled == word.FullWord() && WordWithID(word.WordID()) == &word;
}

// Its cell, and every letter that its IDs name, must be the same letter in the same state.
bool LevelSession::IsSound(const LetterData& letter) const {
  const auto agrees = [&](const LetterData* other) {
    return other && other->Value() == letter.Value() && other->State() == letter.State() &&
           other->GridPosition() == letter.GridPosition() && other->LetterID() == letter.LetterID();
  };
  // A loaded state can be a number outside the enum, hence the range test. Grid.Contains has to
  // come before the indexing that follows it.
  return letter.State() >= LetterState::Hidden && letter.State() <= LetterState::Coin &&
         !letter.IsEmptyCell() && !letter.LetterID().empty() &&
         Grid.Contains(letter.GridPosition()) && agrees(&Grid[letter.GridPosition()]) &&
         std::ranges::all_of(letter.LetterID(),
                             [&](IntVector id) { return agrees(LetterWithID(id)); });
}

bool LevelSession::StartSession(int level_id, int level, int tile, bool lastLevel) {
  if (!LevelSession_Template::StartSession(level_id, level, tile, lastLevel)) return false;
  FinishStart();
  return true;
}

bool LevelSession::StartSession(const LevelParameters& parameters, int level, int tile,
                                bool lastLevel) {
  if (!LevelSession_Template::StartSession(parameters, level, tile, lastLevel)) return false;
  FinishStart();
  return true;
}

bool LevelSession::BuildLevel() {
  auto crossword = Tarnwick::CrossAlgorithm::CrosserManager::DO(CreateWords(Parameters()));
  // Nothing is replaced until the generator has succeeded, so a failed build leaves the former
  // grid, words and wheel in place.
  if (crossword.AllWordsFailed || crossword.Grid.Empty()) return false;
  Grid = std::move(crossword.Grid);
  _Words = std::move(crossword.Words);
  std::ranges::sort(_Words, {}, &WordData::WordID);
  MainWord = AccentsDictionary::GetWordWithoutAccents(Parameters().WordsToFind().front());
  // Made from all the words to find, also those that got no place in the grid.
  MainWord_Shuffled = GetALlLettersShuffled(Parameters().WordsToFind());
  return true;
}

void LevelSession::FinishStart() {
  StartBeesLaunched = false;
  SetIniHints();
  // From 1, because a seed of 0 would give a resumed level another order.
  wandOrderHintSeed = Random::Range(1, kWandSeeds);
  wandOrderIntCurrentIndex = 0;
}

void LevelSession::SetIniHints() {
  const int amount = IniHintsManager::GetAmountOfInitHints(Parameters().ID, std::ssize(_Words));
  std::vector<IntVector> affectedLettersID;
  // Calls the bee mechanic directly, not through StartingBees: no bees are announced and
  // AmountOfWordsWithBees is not touched, so the level's own bees can still be sent.
  if (amount > 0) ApplyBeeMechanic(amount, affectedLettersID);
}

std::string LevelSession::GetALlLettersShuffled(const std::vector<std::string>& words) {
  std::u32string wheel;
  for (const std::string& word : words) AddMissingLetters(wheel, Unicode::Decode(word));
  return Extensions::Shuffle(Unicode::Encode(wheel));
}

std::vector<WordData> LevelSession::CreateWords(const LevelParameters& parameters) {
  std::vector<std::string> texts = parameters.WordsToFind();
  if (texts.empty()) return {};
  // The sort skips the first text, so the main word keeps ID 0, and words of equal length stay in
  // their given order. For example "stone", "tones", "on", "not" get the IDs 0, 3, 1, 2. Past
  // MAX_WORDS the rest is dropped, which means the longest of the other words.
  std::ranges::stable_sort(texts.begin() + 1, texts.end(), {}, &Unicode::Length);
  std::vector<WordData> words;
  for (int id = 0; id < std::ssize(texts) && id < MAX_WORDS; ++id) {
    words.emplace_back(std::move(texts[id]), id);
  }
  return words;
}

const WordData* LevelSession::WordWithID(int wordID) const {
  const auto word = std::ranges::find(_Words, wordID, &WordData::WordID);
  return word == _Words.end() ? nullptr : &*word;
}

const LetterData* LevelSession::LetterWithID(IntVector letterID) const {
  const WordData* word = WordWithID(letterID.X);
  // X is a word's ID and Y an index into its letters, so Y needs its own bounds check after the
  // word is found.
  if (!word || letterID.Y < 0 || letterID.Y >= std::ssize(word->Letters())) return nullptr;
  return &word->Letters()[letterID.Y];
}

bool LevelSession::IsGameEnded() const {
  // Also true without any words, a case that WordsRemaining tells apart with its -1.
  return std::ranges::all_of(_Words, &WordData::IsCompleted);
}

int LevelSession::WordsRemaining() const {
  if (_Words.empty()) return -1;
  return std::ssize(_Words) - std::ranges::count_if(_Words, &WordData::IsCompleted);
}

std::vector<const WordData*> LevelSession::WordsThrough(const LetterData& letter) const {
  std::vector<const WordData*> words;
  for (const WordData& word : _Words) {
    if (std::ranges::count(letter.LetterID(), word.WordID(), &IntVector::X)) words.push_back(&word);
  }
  return words;
}

// Every letter found, hinted or given a coin passes here, so the level is saved with whatever it
// paid or took for that.
void LevelSession::WriteBack(const LetterData& letter) {
  if (Grid.Contains(letter.GridPosition())) Grid[letter.GridPosition()] = letter;
  for (IntVector id : letter.LetterID()) {
    // Overwrites letters in place and never moves the words, so callers can go on using their
    // WordData pointers and loops over Letters(). The cast is legal because the words belong to
    // this object, which is not const here.
    if (const LetterData* stored = LetterWithID(id)) *const_cast<LetterData*>(stored) = letter;
  }
  GameFlow::SaveThisFrame();
}

}  // namespace quillet
