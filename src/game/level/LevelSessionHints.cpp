// What the hints, the bees and the wand of a LevelSession reveal.
#include <fmt/core.h>

#include <numeric>

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/DataEvents.h"
#include "foundation/utils/Extensions.h"
#include "foundation/utils/OstrelRandom.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/level/LevelSession.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "services/Analytics/Analytics_Template.h"

namespace quillet {
namespace {

constexpr size_t kHintableLetters = 10;  // of each word
constexpr int kRandomBeeSelections = 5;

bool IsHintable(const LetterData& letter) {
  return letter.State() == LetterState::Hidden || letter.State() == LetterState::Coin;
}

// The first letter, the one that a bee would show, is skipped whatever its state. Among the
// others, a Hinted or Coin letter rules the word out, while a Found one, from a crossing word,
// does not. The word must have at least one letter, or begin() + 1 would pass the end.
bool AcceptsBee(const WordData& word) {
  if (word.IsCompleted()) return false;
  return std::none_of(word.Letters().begin() + 1, word.Letters().end(), [](const auto& letter) {
    return letter.State() == LetterState::Hinted || letter.State() == LetterState::Coin;
  });
}

// Whether revealing `cell`, after the cells picked before it, would leave nothing to guess.
bool WouldGiveAway(WordData word, const std::vector<IntVector>& picked, IntVector cell) {
  // The word came in by value, so the trial marks just this copy and SetState announces nothing.
  for (LetterData& letter : word._Letters) {
    if (Contains(picked, letter.GridPosition())) letter.SetState(LetterState::Hinted);
  }
  return word.WouldPosCompleteWord(cell);
}

}  // namespace

void LevelSession::GiveHint(const std::string& HintType, std::optional<LetterData> selectedLetter) {
  // Listeners to the events below may drop the last other owner of this session.
  const auto keepAlive = shared_from_this();
  if (HintType == HintTypes::kHint) {
    for (const LetterData& letter : GiveHiddenLetter(1)) SetHint(HintType, letter, -1, -1, true);
  } else if (HintType == HintTypes::kBullseye && selectedLetter) {
    SetHint(HintType, *selectedLetter, -1, -1, true);
  } else if (HintType == HintTypes::kRocket) {
    // These are copies of letters on different cells, so revealing one does not make the next out
    // of date. Three letters are sent as index 0, 1 and 2 with a maxIndex of 2, and just the last
    // launches analytics.
    const std::vector<LetterData> letters =
        GiveHiddenLetter(RemoteConfigManager::ProgressionSettings().ROCKET_AMOUNT_HINT);
    const int last = std::ssize(letters) - 1;
    for (int i = 0; i <= last; ++i) SetHint(HintType, letters[i], i, last, i == last);
  }
}

// Collects in rounds, one for each letter index, and shuffles within a round. If four words have
// their first two letters hidden on separate cells, an amount of 6 gives all four first letters
// and a random two of the second ones.
std::vector<LetterData> LevelSession::GiveHiddenLetter(int amount) const {
  std::vector<LetterData> letters;
  std::vector<IntVector> cells;
  for (size_t index = 0; index < kHintableLetters; ++index) {
    std::vector<LetterData> equallyEarly;
    for (const WordData& word : _Words) {
      if (index >= word.Letters().size()) continue;
      const LetterData& letter = word.Letters()[index];
      // A cell where two words cross turns up once for each of them, but may be offered just once.
      if (!IsHintable(letter) || Contains(cells, letter.GridPosition())) continue;
      cells.push_back(letter.GridPosition());
      equallyEarly.push_back(letter);
    }
    Extensions::Shuffle(equallyEarly);
    letters.insert(letters.end(), equallyEarly.begin(), equallyEarly.end());
  }
  // A negative amount gives nothing, and one that is too large gives all that was found.
  letters.resize(std::clamp<int>(amount, 0, std::ssize(letters)));
  return letters;
}

void LevelSession::SetHint(const std::string& HintType, LetterData letter, int index, int maxIndex,
                           bool launchAnalytics) {
  const std::vector<const WordData*> words = WordsThrough(letter);
  if (words.empty()) return;
  // SetHinted changes the local copy and fires its event before WriteBack stores it, so during
  // that event the grid and the words still hold the old state.
  WriteBack(letter.SetHinted());
  Analytics_Template::LaunchCustomEvent("Hint");

  // Meant for the view to call once the letter is shown. It owns a share of the session, which
  // keeps the word pointers alive until then. A single hint passes -1 and checks the words if one
  // through this letter is fully shown. With a maxIndex of 2, the calls for 0 and 1 do nothing and
  // the call for 2 checks.
  const auto shown = [session = shared_from_this(), words, maxIndex](int animationIndex) {
    if (animationIndex >= 0 && animationIndex != maxIndex) return;
    // A rocket's last letter answers for all of them, whichever words those completed.
    if (animationIndex >= 0 || std::ranges::any_of(words, &WordData::IsShown)) {
      session->CheckAllOtherWords();
    }
  };
  GEvent_Data_HintGiven{.session = shared_from_this(),
                        .word = words.front(),
                        .letter = &letter,
                        .callback = shown,
                        .HintType = HintType,
                        .index = index,
                        .LaunchAnalytics = launchAnalytics}
      .FireEvent("Data: Hint is Given");
}

int LevelSession::AmountOfWordsAceptingBees() {
  if (AmountOfWordsWithBees >= 0) return AmountOfWordsWithBees;
  // With 2 bees owned, 3 more in the streak and a limit of 4, 4 bees are sent. The sum is kept in
  // 64 bits until it is narrowed for the comparison.
  int64_t bees = CurrencyManager::Owned(CurrencyManager::BEES);
  for (const RewardData& reward : ThisLevelStreak) {
    if (reward.Currency_Key == RewardData::BEES_CURR_KEY) bees += reward.Amount;
  }
  const int limit = RemoteConfigManager::GamePlaySettings().BEES_USED_AT_START;
  return AmountOfWordsWithBees = StartingBees(std::min(Saturated(bees), limit));
}

int LevelSession::StartingBees(int amount) {
  if (AmountOfWordsWithBees >= 0) return AmountOfWordsWithBees;
  // This 0 is not recorded here, so a later call may still send bees. AmountOfWordsAceptingBees
  // does record it, through its assignment.
  if (amount < 1) return 0;
  GEvent_Data_BeesTaken taken;
  taken.WordsImplicated = ApplyBeeMechanic(amount, taken.AffectedLettersID);
  // Stored before the event, so a listener that asks again gets the number and does not send the
  // bees twice. It can be lower than the amount, when fewer words could take one.
  AmountOfWordsWithBees = std::ssize(taken.WordsImplicated);
  if (AmountOfWordsWithBees > 0) {
    taken.FireEvent(fmt::format("Data: Bees Taken on {} words", AmountOfWordsWithBees));
  }
  return AmountOfWordsWithBees;
}

std::vector<const WordData*> LevelSession::ApplyBeeMechanic(
    int amount, std::vector<IntVector>& affectedLettersID) {
  const std::vector<const WordData*> words = ChooseBeeWords(amount);
  affectedLettersID.clear();
  for (const WordData* word : words) {
    affectedLettersID.push_back({word->WordID(), 0});
    WriteBack(LetterData(word->Letters().front()).SetHinted());
  }
  // A second pass, after all the first letters are shown: one that also lies inside another chosen
  // word is Hinted by now and gets no coin. States are read afresh from the word, so a crossing
  // that already has its coin is not announced again.
  for (const WordData* word : words) {
    for (LetterData letter : word->Letters()) {
      if (letter.State() == LetterState::Hidden) WriteBack(letter.SetCoin());
    }
  }
  return words;
}

// One pick may rule out others, so a few random orders are tried, and then the longest words first.
std::vector<const WordData*> LevelSession::ChooseBeeWords(int amount) const {
  std::vector<const WordData*> candidates;
  for (const WordData& word : _Words) {
    if (AcceptsBee(word)) candidates.push_back(&word);
  }
  const size_t wanted = std::clamp<int>(amount, 0, std::ssize(candidates));
  for (int selection = 0; selection < kRandomBeeSelections; ++selection) {
    std::vector<const WordData*> shuffled = candidates;
    Extensions::Shuffle(shuffled);
    // The first order that serves the full number wins. If none does, the last try below may
    // return fewer words.
    if (auto picked = PickBeeWords(shuffled, wanted); picked.size() == wanted) return picked;
  }
  std::ranges::stable_sort(candidates, std::greater(),
                           [](const WordData* word) { return word->Letters().size(); });
  return PickBeeWords(candidates, wanted);
}

std::vector<const WordData*> LevelSession::PickBeeWords(
    const std::vector<const WordData*>& candidates, size_t amount) const {
  std::vector<const WordData*> picked;
  std::vector<IntVector> cells;
  for (const WordData* word : candidates) {
    if (picked.size() == amount) break;
    const LetterData& first = word->Letters().front();
    const auto givenAway = [&](const WordData* through) {
      return WouldGiveAway(*through, cells, first.GridPosition());
    };
    // Two words can start on the same cell, and one bee there would already show the first letter
    // of both.
    if (Contains(cells, first.GridPosition())) continue;
    // Tests all the words through the cell, not just the candidate, because this letter together
    // with earlier picks could complete a crossing word.
    if (std::ranges::any_of(WordsThrough(first), givenAway)) continue;
    cells.push_back(first.GridPosition());
    picked.push_back(word);
  }
  return picked;
}

void LevelSession::ResolveWandActive() {
  wandActiveForThisSession = std::ranges::any_of(_Words, [](const WordData& word) {
    const std::vector<std::string>* descriptions = DBReader::GetDescriptions(word.FullWord());
    // One described word is enough. A null list and an empty one both count as no description.
    return descriptions && !descriptions->empty();
  });
}

int LevelSession::Wand_Consume_WordID() {
  // This ends because a refilled order holds all the words, among them at least one that is not
  // completed.
  while (!IsGameEnded()) {
    if (wandOrder_.empty()) {
      wandOrder_.resize(_Words.size());
      std::iota(wandOrder_.begin(), wandOrder_.end(), 0);
      // The seed is stored with the session but the order is not, so a resumed level starts the
      // same order from its beginning. Each refill repeats it too: with the positions 2, 0, 1 and
      // word 0 completed, the calls describe 2, 1, 2, 1.
      OstrelRandom(wandOrderHintSeed).ShuffleAList(wandOrder_);
    }
    const WordData& word = _Words[wandOrder_.front()];
    wandOrder_.erase(wandOrder_.begin());
    if (!word.IsCompleted()) return word.WordID();
  }
  return -1;
}

}  // namespace quillet
