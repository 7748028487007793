#include "economy/Career.h"

#include <fmt/core.h>

#include "driver/GameProbe.h"
#include "foundation/events/EconomyEvents.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "game/level/hints/HintBehaviour.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/rewards/CurrencyAdsPopUp.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace quillet {
namespace {

constexpr double kHintSeconds = 1.5;  // the letter lands, and an offer has opened
constexpr double kOfferSeconds = 1.5;
constexpr int kTriesAtAHint = 3;
constexpr int kLongestVideoFrames = 60 * Driver::kFramesPerSecond;

int Owned(const std::string& type) { return CurrencyManager::Owned(type); }
bool IsOpen(std::string_view popUp) { return std::ranges::count(Driver::Popups(), popUp) > 0; }
int LevelInPlay() { return GameFlow::i()->CurrentSession->Parameters().ID; }

constexpr std::pair<std::string_view, const char*> kSources[] = {
    {"DailyGiftPopUp", "the daily gift"},
    {"RoulettePopUp", "the prize wheel"},
    {"PopUpNewLevel", "ranks"},
    {CurrencyAdsPopUp::kName, "videos"}};

// With none of those open, the coins come from the level itself: its bonus words, the letters that
// carry a coin, and the starter kit.
std::string SourceOfCoins() {
  const std::vector<std::string> open = Driver::Popups();
  for (const auto& [popUp, source] : kSources) {
    if (std::ranges::count(open, popUp) > 0) return source;
  }
  return "the levels";
}

}  // namespace

Career::Career(const Plan& plan, const std::string& dataFolder, uint64_t seed,
               const std::vector<std::string>& resourceFolders)
    : plan_(plan),
      options_{.dataFolder = dataFolder,
               .seed = seed,
               .now = VirtualClock::DefaultStart(),
               .resourceFolders = resourceFolders},
      today_(*options_.now) {}

std::vector<Career::Note> Career::Play() {
  std::vector<Note> notes;
  StartDay();
  for (int number = 1; number <= plan_.levels; ++number) {
    PlayLevel(number);
    if (number % plan_.noteEvery == 0) {
      tally_.level = number;
      tally_.coins = Owned(CurrencyManager::MONEY);
      notes.push_back(tally_);
    }
    if (number % plan_.levelsADay == 0 && number < plan_.levels) {
      today_ = today_.AddDays(1);
      StartDay();
    }
  }
  driver_->Quit();
  return notes;
}

// The game is closed at the end of a day and opened the next, so that the daily gift comes.
void Career::StartDay() {
  if (driver_) driver_->Quit();
  player_.reset();
  driver_.reset();
  options_.now = today_;
  driver_.emplace(options_, [this] { Listen(); });
  player_.emplace(*driver_);
}

void Career::Listen() {
  GEvent_Currency_AddedCurrency::RegisterListener(
      [this](const GEvent_Currency_AddedCurrency& added) {
        if (added.Type == CurrencyManager::MONEY) coinsBySource_[SourceOfCoins()] += added.Amount;
      });
  Log::OnMessage().Add([this](Log::Level level, std::string_view text) {
    if (level >= Log::Level::kError) errors_.emplace_back(text);
  });
}

void Career::PlayLevel(int number) {
  if (Player().ReachLevel() != number) {
    throw DriverError(fmt::format("Level {} came in place of {}", LevelInPlay(), number));
  }
  TraceBonusWords();
  if (number % plan_.hintEvery == 0) TakeHint();
  Player().TraceAllWords();
  const bool onward = Player().TapThrough([number] {
    return GameFlow::i() && GameFlow::i()->CurrentSession && LevelInPlay() == number + 1 &&
           Driver::Playable();
  });
  if (!onward) throw DriverError(fmt::format("Level {} led nowhere", number));
}

void Career::TraceBonusWords() {
  const std::vector<std::string> words = GameProbe::BonusWords();
  for (int i = 0; i < plan_.bonusWordsALevel && i < std::ssize(words); ++i) {
    if (!Player().TapThrough(Driver::Playable)) throw DriverError("The wheel takes no trace");
    driver_->Trace(words[i]);
    ++tally_.bonusWords;
  }
}

// The cheapest useful hint is a letter: from the stock if there is one, else for coins. When the
// coins fall short, the game offers some for a video.
void Career::TakeHint() {
  for (int tries = 0; tries < kTriesAtAHint; ++tries) {
    if (!Player().TapThrough(Driver::Playable)) throw DriverError("The hints cannot be reached");
    if (!Driver::FindButton(HintTypes::kHint)) return;  // not offered in this level
    const int stock = Owned(HintTypes::kHint);
    const int coins = Owned(CurrencyManager::MONEY);
    hintPrice_ = HintBehaviour::Price(HintTypes::kHint);
    if (stock == 0) tally_.leastCoinsAtAHint = std::min(tally_.leastCoinsAtAHint, coins);
    driver_->Tap(HintTypes::kHint);
    driver_->Wait(kHintSeconds);
    if (IsOpen(CurrencyAdsPopUp::kName)) {
      ++tally_.shortfalls;
      WatchVideoForCoins();
      continue;
    }
    if (Owned(HintTypes::kHint) < stock) {
      ++tally_.hintsFromStock;
      return;
    }
    // A coin that the letter carried may land meanwhile.
    if (Owned(CurrencyManager::MONEY) < coins) {
      ++tally_.hintsBought;
      tally_.coinsOnHints += hintPrice_;
      return;
    }
  }
  throw DriverError("No hint was given");
}

void Career::WatchVideoForCoins() {
  driver_->Wait(kOfferSeconds);
  driver_->Tap("WatchVideo");
  for (int frame = 0; !Application::Paused(); ++frame) {
    if (frame > kLongestVideoFrames) throw DriverError("The video did not start");
    driver_->Frames();
  }
  for (int frame = 0; Application::Paused(); ++frame) {
    if (frame > kLongestVideoFrames) throw DriverError("The video did not end");
    driver_->Frames();
  }
}

}  // namespace quillet
