#pragma once

namespace quillet {

// The sort order of every canvas, back to front. Each popup has its own, so that they stack.
struct Layer {
  enum : int {
    kBackground = -100,
    kScene = 0,
    kBees = 4,           // over the level's board, under its wheel and buttons
    kLevelControls = 6,  // the wheel and the buttons beside it
    kSceneEffects = 10,
    // From the last level's card to the tutorial that follows it: the header stays in sight, as
    // over the card, and the coins that the card pays land on a bright counter.
    kBoardHeldDimmed = 12,
    // A card's copy of the landscape, which hides the board while the next one comes in behind
    // it, and leaves the header in sight under the card's dimmer, as it stood before.
    kBoardHiddenUnderTheHeader = 14,
    kHeader = 15,  // the level's, over the bees that fly in to the board
    kBlocker = 20,
    kTutorial = 30,
    kTutorialTarget = 35,
    kFlyingLetters = 37,  // over a wheel that a tutorial has lifted
    kPraise = 38,         // over the found word's letters, which wait where it rises
    kTutorialHand = 40,
    kMapOverlay = 60,  // above a page that is being turned
    kMapPopUp = 70,
    kWin = 100,
    kLevelUp = 110,
    kPrizeWheel = 120,
    kCounters = 130,  // the rank and the coins, while they must show over the three above
    // The win card's stars, which fly to the rank over the cards of a rise in rank, and under any
    // other card that comes before they land.
    kExperienceStars = 135,
    kHiddenWords = 200,
    kQuests = 210,
    kStreak = 220,
    kDailyGift = 230,
    kSettings = 240,
    kShop = 250,
    kSpecialOffer = 260,
    kCoinsForVideo = 270,
    kNotificationReward = 280,
    kChest = 300,
    kCountersOverChest = 305,  // the rank and the coins, over the chest that pays into them
    kPause = 310,
    kStandardPopUp = 400,
    kForeground = 500,
    kFlyingCoins = 600,
    kLoadingStill = 690,  // the screen as it was when the scenes changed, under the notice
    kLoading = 700,
    kSplash = 800,
    kSplashVideo = 810,
    kSplashHold = 815,  // the film's last picture, over the film as it fades
    kConsent = 900,
    kDeveloper = 1000,
    kBanner = 2000,       // the host's own, on overlay canvases
    kBannerShade = 2010,  // a popup's dimmer, where it lies over the banner
    kHostWindow = 2100,
    kToast = 2200,
  };
};

}  // namespace quillet
