/*
 * Plays the running game by tracing words and tapping the screen, turn after turn, until a goal
 * holds. PlayUntil is the loop behind ReachLevel and WinLevel: in a level it traces a word that is
 * left, elsewhere it taps a button that leads on, and when that has not helped for a while it also
 * tries things at random. Each turn reads words, popups and buttons from the game afresh, since
 * the turn before may have changed them.
 */
#include "trials/Player.h"

#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/level/LevelSession.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Strings.h"

namespace quillet::trials {
namespace {

constexpr int kTurnsBeforeGuessing = 24;
// At the default 0.25 s a turn, this is five minutes of waiting without a level won.
constexpr int kTurnsBeforeGivingUp = 1200;
constexpr int kOneVideoIn = 8;

// The most fitting first.
constexpr std::string_view kWaysOn[] = {"Continue", "Claim", "Collect", "TakeCoins",
                                        "Open",     "Spin",  "GotIt",   "Accept",
                                        "No",       "Ok",    "Close",   "Play"};
constexpr std::string_view kVideos[] = {"MultiplyCoins", "WatchVideo"};

std::vector<std::string> ButtonNames() {
  std::vector<std::string> names;
  for (const UiItem& button : Player::Buttons()) names.push_back(button.name);
  return names;
}

}  // namespace

// Their patience is for one level: a goal many levels away takes many times as long.
void Player::PlayUntil(const std::function<bool()>& goal) {
  for (int turn = 0, idle = 0, won = LevelsWon(); !goal(); ++turn) {
    Require(game_.Running(), "The game closed itself");
    if (LevelsWon() != won) {
      won = LevelsWon();
      turn = 0;
    }
    Require(turn < kTurnsBeforeGivingUp,
            "No way on in the scene {} after {} levels; popups: {}; buttons: {}", Driver::Scene(),
            won, Strings::Join(Driver::Popups(), ", "), Strings::Join(ButtonNames(), ", "));
    if (InLevel()) {
      game_.Do("trace {}", game_.Pick(WordsLeft()));
      // Only a trace clears idle; a tap does not, so buttons that lead round in a circle also end
      // in guessing.
      idle = 0;
    } else if (++idle > kTurnsBeforeGuessing && game_.Roll(2) == 0) {
      TryAnything();
    } else if (!Driver::Popups().empty() || Driver::Scene() != GameFlow::kGameScene) {
      // When the roll is against a video, none is offered or its tap is refused, the ordinary
      // buttons get the turn. In the game scene with no popup open this branch is passed over, and
      // the turn is spent waiting.
      if (!takesVideos_ || game_.Roll(kOneVideoIn) != 0 || !TapOneOf(kVideos)) TapOneOf(kWaysOn);
    }
    game_.Do("wait {}", secondsPerTurn_);
  }
}

void Player::WinLevel() {
  ReachLevel();
  // The count is taken once, when the level has been reached: with 5 won by then, play goes on
  // until there are 6.
  PlayUntil([before = LevelsWon()] { return LevelsWon() > before; });
}

bool Player::InLevel() {
  return Driver::Playable() && !LoadingScreenManager::isActive() && !WordsLeft().empty();
}

int Player::LevelsWon() {
  const Profile* profile = Profile::instance();
  return profile ? LevelsWon(*profile) : 0;
}

int Player::LevelsWon(const Profile& profile) {
  return std::ranges::count(profile.LevelHistory(), false, &LevelProfile::LevelAborted);
}

std::vector<std::string> Player::WordsLeft() {
  std::vector<std::string> words;
  if (!GameFlow::i() || !GameFlow::i()->CurrentSession) return words;
  for (const WordData& word : GameFlow::i()->CurrentSession->Words()) {
    if (!word.IsCompleted()) words.push_back(word.FullWord());
  }
  return words;
}

std::vector<UiItem> Player::Buttons() {
  std::vector<UiItem> items = UiItem::ListAll();
  std::erase_if(items, [](const UiItem& item) { return !item.tappable; });
  return items;
}

void Player::Tap(const UiItem& button) {
  // By place and not by name, so that among buttons of one name the chosen one is hit.
  game_.Do("tap {:.0f} {:.0f}", button.rect.Centre().x, button.rect.Centre().y);
}

bool Player::TapOneOf(std::span<const std::string_view> names) {
  const std::vector<UiItem> buttons = Buttons();
  for (std::string_view name : names) {
    // The order of names decides, not that of the buttons on the screen. Only the first name found
    // is tapped, and the answer is whether the game took the tap.
    if (std::ranges::count(buttons, name, &UiItem::name) > 0) return game_.Do("tap {}", name);
  }
  return false;
}

// A tutorial may want one word, one button or one cell, and nothing else.
void Player::TryAnything() {
  const std::vector<UiItem> buttons = Buttons();
  const std::vector<std::string> words = WordsLeft();
  const int choice = game_.Roll(3);
  if (choice == 0 && !words.empty()) {
    game_.Do("trace {}", game_.Pick(words));
  } else if (choice == 1 && !buttons.empty()) {
    Tap(game_.Pick(buttons));
  } else {
    // Rolled in a statement of its own: two rolls among the arguments of one call have no fixed
    // order, and x and y could change places from one compiler to another.
    const int x = game_.Roll(static_cast<int>(Screen::Width()));
    game_.Do("tap {} {}", x, game_.Roll(static_cast<int>(Screen::Height())));
  }
}

void Player::CheckBalances() {
  if (!Profile::instance()) return;
  for (const auto& [currency, amount] : Profile::instance()->Currency) {
    Require(amount >= 0 && amount <= CurrencyManager::kMostHeld, "The balance of {} is {}",
            currency, amount);
  }
}

}  // namespace quillet::trials
