#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/generator/Array2D.h"
#include "game/level/LevelSession_Template.h"
#include "game/level/WordData.h"
#include "meta/rewards/RewardData.h"

namespace quillet {

class Profile;

// The kinds of hint, which are also the keys of their stocks.
namespace HintTypes {
inline constexpr char kHint[] = "Hint";
inline constexpr char kRocket[] = "Rocket";
inline constexpr char kBullseye[] = "Bullseye";
inline constexpr char kWand[] = "Wand";
inline constexpr char kBees[] = "Bees";
}  // namespace HintTypes

// The level in play: its words, its grid and its wheel, with the rules that check a traced word and
// decide what a hint or a bee reveals. It tells the views through events. It is always owned by a
// shared_ptr, because the last word makes the game flow let go of it in the middle of a check.
class LevelSession : public LevelSession_Template {
 public:
  static constexpr std::string_view kKindName = "LevelSession";
  static constexpr char kSaveFile[] = "SessionFile.dat";
  static constexpr int MAX_WORDS = 13;

  std::string MainWord;           // without accents
  std::string MainWord_Shuffled;  // the wheel's letters
  Array2D<LetterData> Grid;
  bool IsGameSceneStarted = false;
  bool hasChest = false;
  bool chestNotificationActive = false;
  std::vector<std::string> hiddenWordsReclaimed;  // already paid for in this level
  bool StartBeesLaunched = false;
  int AmountOfWordsWithBees = -1;  // until it is decided
  int wandOrderHintSeed = 0;
  bool wandActiveForThisSession = false;
  std::vector<RewardData> ThisLevelStreak;
  bool StreakChecked = false;

  using LevelSession_Template::LevelSession_Template;
  LevelSession() = default;
  // Not a full copy: it has no puzzle.
  LevelSession(const LevelSession& other) : LevelSession_Template(other) {}

  std::string SAVE_FILE() const override { return kSaveFile; }
  void BeforeSave() override;
  void AfterLoad() override;
  // Whether it has words, and they, the grid and the wheel agree. Resume no session that fails
  // this.
  bool IsPlayable() const;

  bool StartSession(int level_id, int level, int tile, bool lastLevel) override;
  bool StartSession(const LevelParameters& parameters, int level, int tile,
                    bool lastLevel) override;
  // Just the letters that it takes to trace each of the words.
  static std::string GetALlLettersShuffled(const std::vector<std::string>& words);
  // The main word, then the others from short to long.
  static std::vector<WordData> CreateWords(const LevelParameters& parameters);

  // In the order of their IDs. An ID is not a position: the generator may have left words out.
  const std::vector<WordData>& Words() const { return _Words; }
  // These two answer null for an unknown ID.
  const WordData* WordWithID(int wordID) const;
  const LetterData* LetterWithID(IntVector letterID) const;
  bool IsGameEnded() const;
  int WordsRemaining() const;  // -1 without words
  float ResolveBeated() const override { return NewSession ? 0 : 1; }

  // The word check: LevelSessionWords.cpp.
  void CheckWord(const std::string& word, Profile& profileInstance, int delayIndex = -1,
                 int MaxRocketDelay = -1);
  const WordData* FindDataWord(const std::string& word) const;  // accents need not match
  void CheckAllOtherWords();  // completes the words whose letters are all shown

  // Hints, bees and the wand: LevelSessionHints.cpp.
  void GiveHint(const std::string& HintType, std::optional<LetterData> selectedLetter = {});
  // Letters that a hint may reveal: the words' first letters, then their second, and so on.
  std::vector<LetterData> GiveHiddenLetter(int amount) const;
  void SetHint(const std::string& HintType, LetterData letter, int index, int maxIndex,
               bool launchAnalytics);

  // These send the bees on their first call, and from then on only answer how many there were.
  int AmountOfWordsAceptingBees();
  int StartingBees(int amount);
  // Shows the first letter of some words, and puts coins on their other letters.
  std::vector<const WordData*> ApplyBeeMechanic(int amount,
                                                std::vector<IntVector>& affectedLettersID);

  void ResolveWandActive();
  int Wand_Consume_WordID();  // the next word to describe, or -1 when all are found

 private:
  bool BuildLevel() override;
  void FinishStart();
  void SetIniHints();
  bool IsSound(const LetterData& letter) const;
  bool IsSound(const WordData& word) const;

  std::vector<const WordData*> WordsThrough(const LetterData& letter) const;
  // Puts a changed copy in the place of the letter, in the grid and in each word through it.
  void WriteBack(const LetterData& letter);

  bool _checkWord(const std::string& traced, const WordData& word, int delayIndex,
                  int MaxRocketDelay);
  void CheckHiddenWord(const std::string& traced, Profile& profile);
  void RejectWord(const std::string& traced, const WordData* word = nullptr, bool repeated = false);

  std::vector<const WordData*> ChooseBeeWords(int amount) const;
  std::vector<const WordData*> PickBeeWords(const std::vector<const WordData*>& candidates,
                                            size_t amount) const;

  std::vector<WordData> _Words;
  std::vector<size_t> wandOrder_;  // positions in the word list, still to be described
  // The grid, as it is stored.
  IntVector _gridSize;
  std::vector<LetterData> _grid;
  // Unused, but part of the stored form.
  int HintsTaken = 0;
  bool isChestRegister = false;
  int wandOrderIntCurrentIndex = 0;

  QUILLET_RECORD(LevelSession, (LevelSession_Template), HintsTaken, MainWord, MainWord_Shuffled,
                 IsGameSceneStarted, _Words, isChestRegister, hasChest, chestNotificationActive,
                 hiddenWordsReclaimed, StartBeesLaunched, _gridSize, _grid, AmountOfWordsWithBees,
                 wandOrderHintSeed, wandOrderIntCurrentIndex, wandActiveForThisSession,
                 ThisLevelStreak, StreakChecked);
};

}  // namespace quillet
