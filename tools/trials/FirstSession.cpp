#include <map>
#include <optional>
#include <set>

#include "driver/GameProbe.h"
#include "game/GameFlow/GameFlow.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/level/GameController.h"
#include "game/level/wheel/LetterControlManager.h"
#include "platform/desktop/HostOverlay.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/ui/Canvas.h"
#include "trials/Player.h"
#include "trials/Trials.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/PopUps/PopUp_Template.h"
#include "ui/toolkit/FadeCanvas.h"
#include "ui/toolkit/ParticleManager.h"
#include "ui/toolkit/ScreenStill.h"

namespace quillet::trials {
namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
// One card at a time: the next one comes in whole under a still of the last, which fades away off
// it, over a dimmer that stands between them. The two are seen together while the still fades.
constexpr int kTogetherFrames =
    static_cast<int>(PopUpForegroundCanvas::kCardGivesWaySeconds * Driver::kFramesPerSecond) + 1;
// As the one ends and the other begins, the dimmer may be seen alone for this many frames.
constexpr int kHandOverFrames = 2;
// A card, or the board, is seen from this opacity on, and has gone below kGone.
constexpr float kSeen = 0.1f;
constexpr float kGone = 0.02f;
// As one card hands over to the next under a still of the screen, and for this long after the
// still has gone, one of them is seen at least this much: the dimmer all but alone is a bare
// frame too.
constexpr float kHalf = 0.5f;
constexpr int kAfterTheStillFrames = 30;
// Someone new reads each card before tapping on, and takes no video, which would put off the first
// ad between levels.
constexpr double kSecondsPerTurn = 1.5;
// How much of a card's words may still be seen over the board as its dimmer lifts off it.
constexpr float kReadThrough = 0.2f;
// The board shown this bright for less than this between two cards is a blink: the player sees it
// come up, and go dim again.
constexpr float kBlinkDimmed = 0.4f;
constexpr double kBlink = 0.8;
constexpr char kInterstitial[] = "InterstitialAd";
// In landscape the prize wheel holds only coins: its chest then flies them to their counter as the
// next level, and with it an ad, begins.
constexpr char kWheelOfCoins[] =
    R"({"tables": [{"id": 1, "loots": [{"id": {"X": 1, "Y": 0}, "tier": 1, )"
    R"("reward_string": "25c50", "chances": 1000}]}], )"
    R"("progression_sets": [{"language": "UN", "progression": [{"min_level": 0, "roulette_id": 1}]}], )"
    R"("tiers": [], "chance_base": 1000, "no_discount_chances": 0, "time_sale_roulette": 24})";

float BoardOpacity() {
  const GameController* level = GameController::i();
  if (!level || !level->fCanvas || !level->fCanvas->myCG) return 0;
  if (!level->fCanvas->node().ActiveInHierarchy()) return 0;
  return level->fCanvas->myCG->Alpha();
}

// A card's copy of the landscape stands over the board and hides it.
bool BoardHidden() {
  return std::ranges::any_of(PopUp_Template::OpenPopUpsAndNodes(), [](const auto& card) {
    return GameProbe::LandscapeOpacity(*card.node) > 1 - kSeen;
  });
}

// How much is seen of a still of the screen, which fades away over what comes next.
float StillOpacity() {
  const PopUpForegroundCanvas* foreground = PopUpForegroundCanvas::i();
  if (!foreground || !foreground->still || !foreground->still->node().ActiveInHierarchy()) return 0;
  return GameProbe::Opacity(foreground->still->node());
}

bool StillShows() { return StillOpacity() >= kSeen; }

// The next level's scene has begun and cannot be played yet. A card of the last level that waits
// for its own video is not between levels.
bool BetweenLevels() {
  const GameController* level = GameController::i();
  return level && !level->isLevelFinished && !GameController::Initialized;
}

// What a player sees at each frame, and the first thing that they should not have seen.
class Watch {
 public:
  void Look() {
    time_ += kFrameSeconds;
    if (complaint_) return;
    const std::vector<std::string> windows = Service<HostOverlay>().OpenWindows();
    const std::vector<std::string> seen = SeenCards();
    LookForTwoCards(WithTheStill(seen));
    const bool adUp = std::ranges::count(windows, kInterstitial) > 0;
    if (adUp && !adWasUp_ && ParticleManager::CoinsInFlight()) {
      Complain("the ad between levels came while coins still flew to their counter");
    }
    adWasUp_ = adUp;
    if (adUp && BetweenLevels()) LookUnderTheAd();
    const bool boardSeen = BoardOpacity() >= kSeen && !BoardHidden();
    const bool covered = !seen.empty() || !windows.empty() || LoadingScreenManager::Covering() ||
                         StillShows() || boardSeen;
    if (Driver::Scene() != GameFlow::kGameScene) return;
    LookAtTheBoard(seen);
    LookAtTheWheel(seen);
    LookAtTheHandOver(CardSeenMost() >= kHalf || !windows.empty() ||
                      LoadingScreenManager::Covering() || boardSeen);
    if (covered) {
      pictured_ = true;
      bareFrames_ = 0;
    } else if (pictured_ && !HandingOver()) {
      Complain(fmt::format(
          "a frame shows neither the board nor a card (the board at {:.2f}{}; open: {})",
          BoardOpacity(), BoardHidden() ? ", under a card's landscape" : "",
          Strings::Join(PopUp_Template::OpenPopUps(), ", ")));
    }
  }

  const std::optional<std::string>& Complaint() const { return complaint_; }
  bool SawTheAd() const { return sawTheAd_; }

 private:
  struct Card {
    bool seen = false;
    bool gone = false;    // faded out after it was seen, while it stayed open
    bool dimmed = false;  // its dimmer, or its own copy of the landscape, has stood whole
    bool hid = false;     // its own copy of the landscape has stood whole, and hidden the board
  };

  // One card gives way to the next over a dimmer that stands whole between them, which may show
  // alone for a frame or two as the one ends and the other begins.
  bool HandingOver() {
    const bool dimmed = std::ranges::any_of(
        PopUp_Template::OpenPopUpsAndNodes(),
        [](const auto& card) { return GameProbe::DimmerOpacity(*card.node) > 1 - kSeen; });
    return dimmed && ++bareFrames_ <= kHandOverFrames;
  }

  // The most that is seen of one card: of an open card's content past the still in front of it, or
  // of a still of the screen, which pictures what the player saw.
  static float CardSeenMost() {
    const float still = StillOpacity();
    float most = still;
    for (const auto& card : PopUp_Template::OpenPopUpsAndNodes()) {
      most = std::max(most, GameProbe::ContentOpacity(*card.node) * (1 - still));
    }
    return most;
  }

  // Held back until the still of the last card had gone, the next card came in only after it, over
  // the dimmer alone, with neither of them half seen.
  void LookAtTheHandOver(bool halfSeen) {
    framesSinceTheStill_ = StillOpacity() > 0 ? 0 : framesSinceTheStill_ + 1;
    if (!pictured_ || halfSeen || framesSinceTheStill_ > kAfterTheStillFrames) {
      dimFrames_ = 0;
      return;
    }
    if (++dimFrames_ > kHandOverFrames) {
      Complain(
          fmt::format("neither card was half seen for {} frames as one gave way to the other "
                      "(open: {})",
                      dimFrames_, Strings::Join(PopUp_Template::OpenPopUps(), ", ")));
    }
  }

  // The last level's cards leave onto the next board once its wheel has opened: its letters stay
  // unseen until they have nearly spread into place, and a card that stood over the board
  // meanwhile stood over an empty wheel.
  void LookAtTheWheel(const std::vector<std::string>& seen) {
    const GameController* level = GameController::i();
    if (level != wheelOf_.Get()) {
      wheelOf_ = level;
      carried_ = openBefore_;
    }
    openBefore_.clear();
    for (const auto& [name, node] : PopUp_Template::OpenPopUpsAndNodes()) openBefore_.insert(name);
    const Ref<LetterControlManager> wheel = FindComponent<LetterControlManager>();
    if (!wheel || wheel->Opened() || BoardOpacity() < kSeen || BoardHidden() || StillShows())
      return;
    for (const std::string& name : seen) {
      if (carried_.contains(name))
        Complain(name + " stood over the next board with an empty wheel");
    }
  }

  // How much of the board is seen with nothing dimming it.
  static float BoardBright() {
    if (BoardHidden() || StillShows()) return 0;
    float dimmed = 0;
    for (const auto& card : PopUp_Template::OpenPopUpsAndNodes()) {
      dimmed = std::max(dimmed, GameProbe::DimmerOpacity(*card.node));
    }
    return BoardOpacity() * (1 - dimmed);
  }

  // The most of the board that the cards' own copies of the landscape hide.
  static float BoardUnderLandscapes() {
    float most = 0;
    for (const auto& card : PopUp_Template::OpenPopUpsAndNodes()) {
      most = std::max(most, GameProbe::LandscapeOpacity(*card.node));
    }
    return most;
  }

  // A card's words must not stand over a new board as it comes up bright, nor the board show
  // bright for a moment between one card and the next, only to be dimmed again. A card that hid
  // the board under its own landscape lets its words go before the board is seen at all, dimmed
  // too, and so does a still of the screen that holds such a card, as it lifts off the board. A
  // board that has been seen bright before is no longer new: a card that opened over it may leave
  // as it likes.
  void LookAtTheBoard(const std::vector<std::string>& seen) {
    const float bright = BoardBright();
    if (seen.empty() && bright > 1 - kSeen) boardSeenBright_ = GameController::i();
    const bool newBoard = !boardSeenBright_ || boardSeenBright_.Get() != GameController::i();
    const float still = StillOpacity();
    const float boardSeen = BoardOpacity() * (1 - BoardUnderLandscapes()) * (1 - still);
    for (const auto& [name, node] : PopUp_Template::OpenPopUpsAndNodes()) {
      Card& card = cards_[name];
      // Its copy of the landscape hides the board as its dimmer darkens it.
      const float landscape = GameProbe::LandscapeOpacity(*node);
      const float covers = std::max(GameProbe::DimmerOpacity(*node), landscape);
      card.dimmed |= covers > 1 - kSeen;
      card.hid |= landscape > 1 - kSeen;
      const float words = GameProbe::ContentOpacity(*node);
      if (newBoard && card.dimmed &&
          std::min(words, BoardOpacity() * (1 - covers)) > kReadThrough) {
        Complain(name + "'s words stood over the next board as it came up bright");
      }
      if (newBoard && card.hid && std::min(words * (1 - still), boardSeen) > kReadThrough) {
        Complain(name + "'s words stood over the next board as its own landscape lifted off it");
      }
    }
    for (const auto& [name, words] : stillOf_) {
      if (newBoard && stillHid_.contains(name) &&
          std::min(still * words, boardSeen) > kReadThrough) {
        Complain(name +
                 "'s words, in a still of the screen, stood over the next board as it lifted");
      }
    }
    if (!seen.empty()) {
      if (brightSince_ && time_ - *brightSince_ < kBlink) {
        Complain(fmt::format("the board showed bright for {:.2f} s between two cards, before {}",
                             time_ - *brightSince_, seen.back()));
      }
      brightSince_.reset();
      cardLastSeen_ = time_;
    } else if (bright > 1 - kBlinkDimmed && !brightSince_ && time_ - cardLastSeen_ < kBlink) {
      brightSince_ = time_;
    }
  }

  // A still shows the cards that were seen as it was taken, the frame before it came, and as much
  // of each as it shows of itself.
  std::vector<std::string> WithTheStill(const std::vector<std::string>& seen) {
    const float still = StillOpacity();
    if (still <= 0) stillOf_.clear();
    if (still > 0 && !stillShown_) {
      stillOf_ = lastSeen_;
      stillHid_.clear();
      for (const auto& [name, card] : cards_) {
        if (card.hid) stillHid_.insert(name);
      }
    }
    stillShown_ = still > 0;
    lastSeen_.clear();
    for (const auto& [name, node] : PopUp_Template::OpenPopUpsAndNodes()) {
      lastSeen_[name] = GameProbe::ContentOpacity(*node);
    }
    std::vector<std::string> all = seen;
    for (const auto& [name, opacity] : stillOf_) {
      if (std::ranges::count(seen, name) > 0) continue;  // still open: the still shows it again
      if (still * opacity >= kSeen) all.push_back(name + " (in a still of the screen)");
    }
    return all;
  }

  // Those open cards whose content is seen now: a dimmer, or a copy of the landscape, alone is no
  // card. One that comes back once it has faded out is a fault.
  std::vector<std::string> SeenCards() {
    std::vector<std::string> seen;
    std::set<std::string> open;
    for (const auto& [name, node] : PopUp_Template::OpenPopUpsAndNodes()) {
      open.insert(name);
      Card& card = cards_[name];
      const float opacity = GameProbe::ContentOpacity(*node);
      if (opacity >= kSeen) {
        if (card.gone) Complain(name + " came back after it had faded out");
        card.seen = true;
        seen.push_back(name);
      } else if (card.seen && opacity < kGone) {
        card.gone = true;
      }
    }
    std::erase_if(cards_, [&open](const auto& card) { return !open.contains(card.first); });
    return seen;
  }

  void LookForTwoCards(const std::vector<std::string>& seen) {
    togetherFrames_ = seen.size() < 2 ? 0 : togetherFrames_ + 1;
    if (togetherFrames_ > kTogetherFrames) {
      Complain(fmt::format("{} were seen together for more than {} frames",
                           Strings::Join(seen, " and "), kTogetherFrames));
    }
  }

  void LookUnderTheAd() {
    sawTheAd_ = true;
    for (const auto& [name, node] : PopUp_Template::OpenPopUpsAndNodes()) {
      if (GameProbe::Opacity(*node) >= kGone) Complain(name + " stood under the ad");
    }
  }

  void Complain(const std::string& what) {
    if (complaint_) return;
    complaint_ = fmt::format("After {} levels, at {:.2f} s, {}", Player::LevelsWon(), time_, what);
  }

  double time_ = 0;
  bool pictured_ = false;  // something has shown: before, the window is plain ink
  bool sawTheAd_ = false;
  bool adWasUp_ = false;
  int togetherFrames_ = 0;  // in a row
  int bareFrames_ = 0;      // in a row, a dimmer alone
  int dimFrames_ = 0;       // in a row, as one card hands over, neither half seen
  int framesSinceTheStill_ = kAfterTheStillFrames + 1;
  std::map<std::string, float> lastSeen_;  // how much of each card's content the last frame showed
  std::map<std::string, float> stillOf_;   // what the still that shows now pictured
  std::set<std::string> stillHid_;         // those of them that had hidden the board
  bool stillShown_ = false;
  std::optional<double> brightSince_;  // shown bright, since a card went
  double cardLastSeen_ = -1;
  Ref<const GameController> boardSeenBright_;  // with no card over it
  Ref<const GameController> wheelOf_;
  std::set<std::string> carried_;     // open as that level's scene began
  std::set<std::string> openBefore_;  // in the frame before
  std::map<std::string, Card> cards_;
  std::optional<std::string> complaint_;
};

void Play(Playtest& game, Vec2 size, int levels) {
  Watch watch;
  game.SetSize(size);
  game.aroundFrame = [&watch](const Action& runFrame) {
    runFrame();
    watch.Look();
  };
  game.Start();
  Player player(game, kSecondsPerTurn, /*takesVideos=*/false);
  for (int level = 1; level <= levels; ++level) {
    player.WinLevel();
    Require(!watch.Complaint(), "{}", watch.Complaint().value_or(""));
  }
  game.RequireNoErrors();
  constexpr int kFirstLevelWithAnAd = 13;
  Require(watch.SawTheAd() || levels < kFirstLevelWithAnAd,
          "No ad came between levels, so nothing was looked for under one");
}

}  // namespace

Cases FirstSession(int levels) {
  return {{"portrait", [=](Playtest& game) { Play(game, Driver::kDefaultSize, levels); }},
          {"landscape", [=](Playtest& game) {
             game.SetRemoteValues(Json::Object({{"ROULETTE_23", kWheelOfCoins}}));
             Play(game, {1920, 1080}, levels);
           }}};
}

}  // namespace quillet::trials
