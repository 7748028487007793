#include "screens/level/LevelHeader.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/level/GameController.h"
#include "game/level/InGameUIController.h"
#include "game/level/LevelSession.h"
#include "meta/rewards/ChestPopUp.h"
#include "screens/kit/Kit.h"
#include "screens/level/LevelFrame.h"
#include "screens/progress/ProgressScreens.h"
#include "screens/rewards/CoinCounter.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

constexpr float kRowY = -106;

// Names the level. Replay levels have no number, so they count on from the levels played.
class LevelTitle : public Component {
 public:
  void OnCreated() override {
    const int id = GameController::i()->currentSession()->Parameters().ID;
    number_ = id > 0 ? id : Profile::TotalLevelID() + 1;
  }
  void OnEnabled() override { FollowLanguage(this); }
  void Translate(Language) {
    node().Get<Text>()->SetText(Localization::Translate("<LEVEL>") + " " + std::to_string(number_));
  }

 private:
  int number_ = 0;
};

// The header rises over the popups that end a level. Once the level has ended, it fades out with
// the level, but stands with the win popup, and with the rank's popup, the prize wheel and the
// chest that pays out the wheel's prize, which pay into it: over the chest, the coins it pays are
// seen landing in the counter. The next level comes in under those popups while they leave, so its
// header takes the place of the last one over them until they have gone: gone for a frame between
// the two, it flashed off and faded in again. It rises as well over the chests that stand on their
// own landscape as a level starts, the starter kit's and the daily gift's: under that landscape it
// went with the board as the chest came, and came back with it.
class HeaderOverPopUps : public Component {
 public:
  Ref<Canvas> canvas;
  Ref<CanvasGroup> group;
  Ref<CanvasGroup> level;

  void OnCreated() override {
    if (PopUpsAlpha() > 0) Raise(/*levelEnded=*/false);
  }

  void Raise(bool levelEnded) {
    levelEnded_ = levelEnded_ || levelEnded;  // a chest after the end leaves it ended
    Stand(true);
    SetEnabled(true);
    LateUpdate();
  }

  void LateUpdate() override {
    const float popUps = PopUpsAlpha();
    if (!levelEnded_ && popUps <= 0) {
      Stand(false);
      SetEnabled(false);
      return;
    }
    group->SetAlpha(std::max(level->Alpha(), popUps));
    canvas->SetSortOrder(ChestUp() ? Layer::kCountersOverChest : Layer::kCounters);
  }

 private:
  // The chest last.
  static constexpr const char* kPopUps[] = {PopUp::WIN_ADV_POPUP, PopUp::LEVEL_UP_ADV_POPUP,
                                            PopUp::ROULETTE_ADV_POPUP, PopUp::CHEST_ADV_POPUP};

  void Stand(bool over) {
    canvas->SetSortOrder(over ? Layer::kCounters : Layer::kHeader);
    group->SetBlocksHits(!over);
    group->SetIgnoresParents(over);
    if (!over) group->SetAlpha(1);
  }

  // The chest lies over the other popups, and the header over it while it is up.
  bool ChestUp() const {
    const Ref<CanvasGroup>& chest = popUps_.back();
    return chest && chest->node().ActiveInHierarchy() && chest->Alpha() > 0;
  }

  // The most seen of those that are up, or 0 when none is.
  float PopUpsAlpha() {
    float most = 0;
    for (size_t i = 0; i < std::size(kPopUps); ++i) {
      if (!popUps_[i] && PopUp_Template::i()) {
        if (const Node* found = PopUp_Template::i()->node().Find(kPopUps[i]))
          popUps_[i] = found->Get<CanvasGroup>();
      }
      if (popUps_[i] && popUps_[i]->node().ActiveInHierarchy())
        most = std::max(most, popUps_[i]->Alpha());
    }
    return most;
  }

  bool levelEnded_ = false;
  std::array<Ref<CanvasGroup>, std::size(kPopUps)> popUps_;
};

// The header stands over what flies about the level, and over the popups that end it.
void RaiseOverPopUps(Node& header, CanvasGroup& level) {
  auto& canvas = header.Add<Canvas>(Layer::kHeader);
  auto& over = header.Add<HeaderOverPopUps>();
  over.canvas = canvas;
  over.group = header.Add<CanvasGroup>();
  over.level = level;
  over.SetEnabled(false);
  GEvent_Controller_LevelFinishedCalled::RegisterListener(
      &canvas, [&over] { over.Raise(/*levelEnded=*/true); });
  ChestPopUp::OnOpen->Add(&canvas, [&over](const ChestPopUp& chest) {
    if (chest.StandsOnItsLandscape()) over.Raise(/*levelEnded=*/false);
  });
}

Animator& AddChestPanel(Node& controls) {
  Node& chest = kit::Icon(controls, "icon/chest_small", 128).At(kCentre, {440, -340});
  const auto pop = [&chest](float t) { chest.SetScale(ease::Spring(t)); };
  const auto rattle = [&chest](float t) {
    chest.SetScale(1);
    chest.SetRotation(12 * ease::Wobble(t));
  };
  return chest.Add<Animator>()
      .AddState("Hide", {.pose = [&chest](float) { chest.SetScale(0); }})
      .AddState("Show", {.seconds = 0.35f, .pose = pop})
      .AddState("ShowAgain", {.seconds = 0.6f, .pose = rattle});
}

}  // namespace

InGameUIController& BuildLevelHeader(const LevelFrame& frame, GameController& level) {
  Node& header = frame.header;
  RaiseOverPopUps(header, *frame.canvas.Get<CanvasGroup>());
  auto& ui = header.Add<InGameUIController>();
  ui.chestPanel = AddChestPanel(frame.controls);
  ui.defaultColor = palette::kCream;
  ui.notificationColor = palette::kHoney;
  ui.outlineDefaultColor = kClear;
  ui.outlineNotificationColor = kWhite;

  kit::RoundButton(header, "Home", "glyph/home")
      .At(kTopLeft, {92, kRowY})
      .OnClick(level, &GameController::PlayerBackToMenu);
  kit::RoundButton(header, "Settings", "glyph/gear")
      .At(kTopLeft, {222, kRowY})
      .OnClick(ui, &InGameUIController::ShowSettings);

  Node& title = kit::Label(header, "", 50, kWhite)
                    .Named("LevelTitle")
                    .At(kTop, {-10, -78})
                    .Sized({360, 70})
                    .Shadowed();
  title.Add<LevelTitle>();
  BuildRankBar(header).At(kTop, {-4, -138});
  BuildCoinCounter(header, [&ui] { ui.OpenMarket(); }).At(kTopRight, {-196, kRowY});
  return ui;
}

}  // namespace quillet
