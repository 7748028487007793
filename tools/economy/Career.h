#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "driver/Autoplayer.h"

namespace quillet {

// A casual player's first levels, played by pointer in the whole game: a few levels a day, a bonus
// word or so in each, every free reward that comes by, and a letter hint every so often. When the
// coins run short of a hint, they watch the video that the game offers. Notes what they hold as
// they go.
class Career {
 public:
  struct Plan {
    int levels = 200;
    int hintEvery = 3;  // levels
    int levelsADay = 8;
    int bonusWordsALevel = 1;
    int noteEvery = 10;  // levels
  };
  struct Note {
    int level = 0;  // won
    int coins = 0;
    int hintsFromStock = 0;
    int hintsBought = 0;
    int coinsOnHints = 0;
    int shortfalls = 0;  // hints that the coins could not pay for, each mended by a video
    int bonusWords = 0;
    // Just before a hint that the stock could not give.
    int leastCoinsAtAHint = std::numeric_limits<int>::max();
  };

  // The resource folders are searched before the shipped assets, as the driver's --resources.
  Career(const Plan& plan, const std::string& dataFolder, uint64_t seed = 1,
         const std::vector<std::string>& resourceFolders = {});
  // Throws DriverError when the game leads nowhere.
  std::vector<Note> Play();

  int HintPrice() const { return hintPrice_; }  // in coins, as the last hint was wanted
  const std::vector<std::string>& Errors() const { return errors_; }
  // Told apart by the popup that was open when the coins came.
  const std::map<std::string, int>& CoinsBySource() const { return coinsBySource_; }

 private:
  void StartDay();
  void PlayLevel(int number);
  void TraceBonusWords();
  void TakeHint();
  void WatchVideoForCoins();
  void Listen();
  Autoplayer& Player() { return *player_; }

  Plan plan_;
  Options options_;
  DateTime today_;
  std::optional<Driver> driver_;
  std::optional<Autoplayer> player_;
  Note tally_;
  int hintPrice_ = 0;
  std::vector<std::string> errors_;
  std::map<std::string, int> coinsBySource_;
};

}  // namespace quillet
