#include "screens/level/LevelHeader.h"

#include "DovrinLocalization/Localization.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "game/level/GameController.h"
#include "game/level/InGameUIController.h"
#include "game/level/LevelSession.h"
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

// Once the level has ended, the header fades out with the level, but stands with the rank's popup
// and the prize wheel, which pay into it.
class HeaderAtTheEnd : public Component {
 public:
  Ref<CanvasGroup> group;
  Ref<CanvasGroup> level;

  void LateUpdate() override {
    float alpha = level->Alpha();
    for (size_t i = 0; i < std::size(kPayers); ++i) {
      if (!payers_[i] && PopUp_Template::i()) {
        if (const Node* found = PopUp_Template::i()->node().Find(kPayers[i]))
          payers_[i] = found->Get<CanvasGroup>();
      }
      if (payers_[i] && payers_[i]->node().ActiveInHierarchy())
        alpha = std::max(alpha, payers_[i]->Alpha());
    }
    group->SetAlpha(alpha);
  }

 private:
  static constexpr const char* kPayers[] = {PopUp::LEVEL_UP_ADV_POPUP, PopUp::ROULETTE_ADV_POPUP};
  std::array<Ref<CanvasGroup>, std::size(kPayers)> payers_;
};

// The header stands over what flies about the level, and when the level ends, it rises above the
// popups that send it coins and experience.
void RaiseAtTheEnd(Node& header, CanvasGroup& level) {
  auto& canvas = header.Add<Canvas>(Layer::kHeader);
  auto& group = header.Add<CanvasGroup>();
  auto& end = header.Add<HeaderAtTheEnd>();
  end.group = group;
  end.level = level;
  end.SetEnabled(false);
  GEvent_Controller_LevelFinishedCalled::RegisterListener(&canvas, [&canvas, &group, &end] {
    canvas.SetSortOrder(Layer::kCounters);
    group.SetBlocksHits(false);
    group.SetIgnoresParents(true);
    end.SetEnabled(true);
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
  RaiseAtTheEnd(header, *frame.canvas.Get<CanvasGroup>());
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
