#include "meta/DailyGift/DailyGiftPanelUI.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/events/ControllerEvents.h"
#include "game/GameFlow/LoadingScreenManager.h"
#include "game/level/hints/UIHint.h"
#include "meta/DailyGift/DailyGiftData.h"
#include "meta/DailyGift/DailyGiftManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/toolkit/Fade.h"
#include "ui/toolkit/ResolutionChecker.h"
#include "ui/toolkit/Template_Animation_UIPanel.h"

namespace quillet {
namespace {

// The whole second that the popup takes to open: the still of the screen lifts onto the dimmer
// first, and the card comes in after it, whole, while its days wait to come in. A still that holds
// another popup lifts sooner, so that its words are gone at once.
constexpr float kOpening = 1;
constexpr float kStillLifts = 0.3f;
constexpr float kStillWithAPopUpLifts = 0.2f;
constexpr float kClosingFade = 0.5f;
constexpr float kParticleFade = 1;
constexpr float kSecondsBetweenSlates = 0.1f;

// What keeps today's slate near the middle of the list.
constexpr float kScrollOffset = 700;
constexpr float kScrollLead = 441;
constexpr float kScrollSlack = 500;

}  // namespace

void DailyGiftPanelUI::OnEnabled() {
  step_ = Step::kUnopened;
  clickable = false;
}

bool DailyGiftPanelUI::Dims() const {
  return node().ActiveInHierarchy() && myCG && myCG->Alpha() >= 1;
}

void DailyGiftPanelUI::InitializePopUp() {
  if (step_ != Step::kUnopened) return;  // starting over would drop whoever waits for the close
  step_ = Step::kChoosing;
  OnClosePopUp->Clear();
  myCG->SetAlpha(0);
  myParticleSystemRenderer->SetAlpha(0);
  const bool warns = RemoteConfigManager::DailyGift().resetOnFail > 0;
  whiteText->SetActive(warns);
  redShadow->SetEnabled(!warns);
  LayOutSchedule();
  StartRoutine(OpenOnTheScreenSeen());
}

// A change of scene leaves a picture of the screen before it standing over the new one until that
// is whole; a launch straight into the gift finds the splash's there. The card comes in once the
// picture has given way to the board, with no cover: taken into the cover, the picture faded off
// over the card, the logo's tiles on top. The dimmer comes first, unseen under the picture, so
// that the board is never seen bright, not even while the card's first frame is slow.
Routine DailyGiftPanelUI::OpenOnTheScreenSeen() {
  co_await NextFrame();
  const bool overAnOldScreen = LoadingScreenManager::HoldsTheOldScreen();
  if (overAnOldScreen) {
    myCG->SetAlpha(1);  // the card stays hidden until it is brought in
    co_await Until([] { return !LoadingScreenManager::HoldsTheOldScreen(); });
  }
  Open(/*overTheScreen=*/!overAnOldScreen);
}

void DailyGiftPanelUI::LayOutSchedule() {
  auto& gifts = *DailyGiftManager::i();
  SlatePool.ReturnAll();
  for (int day = 0; const DailyGift& gift : gifts.DailyGiftScheduleList()) {
    DailyGiftSlate& slate = SlatePool.Take();
    slate.node().SetSiblingIndex(0);
    if (day == gifts.NextDay()) centerOn = slate.node();
    slate.Initialize(day++, gift, [this] { SlateClickedListener(); });
  }
}

void DailyGiftPanelUI::Open(bool overTheScreen) {
  const auto bringCardIn = [this, opening = EnabledLifetime()] {
    if (!opening.Alive()) return;
    StartRoutine(FadeGroup(myParticleSystemRenderer, 0, 1, kParticleFade));
    cardMotion->StartEnterAnimation();
  };
  // The cover is a still of the screen as it was, in front of every popup: it lifts onto this
  // popup's dimmer alone, and the card comes in after. Lifting as the card came, it showed the
  // screen through the card: the menu's logo, or another popup and the board.
  if (overTheScreen) {
    const bool alone = PopUp::OpenPopUps() == std::vector<std::string>{PopUp::DAILYGIFT_ADV_POPUP};
    PopUpForegroundCanvas::CrossFadeFromTheScreen(alone ? kStillLifts : kStillWithAPopUpLifts,
                                                  bringCardIn);
  }
  myCG->SetAlpha(1);  // after the still is taken, which would hold this popup's dimmer
  if (!overTheScreen) bringCardIn();
  StartRoutine(After(Seconds(kOpening), [this] { StartRoutine(BringSlatesIn()); }));
  if (const int seconds = RemoteConfigManager::DailyGift().autoPickTime; seconds >= 0) {
    autoPickCor = StartRoutine(After(Seconds(seconds), [this] { GiveGift(); }));
  }
  CalculateCenterItem(kScrollOffset);
  // A turn gives the list another height, which may leave today out of view.
  ResolutionChecker::OnOrientationChanged->AddWhileEnabled(this, [this] {
    StartRoutine(After(NextFrame(), [this] { CalculateCenterItem(kScrollOffset); }));
  });
}

void DailyGiftPanelUI::CalculateCenterItem(float offset) {
  Layout::ForceNow(scrollRect->node());
  const float y = centerOn->LocalPosition().y - offset - kScrollLead;
  const float range = scrollRect->content->Size().y - 2 * offset - kScrollSlack;
  // A list too short for that range shows whichever of its ends is nearer.
  const float position = range > 0 ? y / range : y - range / 2 > 0;
  scrollRect->SetNormalizedPosition(kVertical, Clamp01(position));
}

Routine DailyGiftPanelUI::BringSlatesIn() {
  StartRoutine(After(Seconds(OPEN_ANIM_TIME), [this] { TakeTaps(); }));
  const auto slates = SlatePool.Copies();
  for (DailyGiftSlate* slate : slates) {
    if (step_ != Step::kChoosing) break;
    if (!slate->Running()) continue;
    slate->myAnimator->SetBool("active", true);
    co_await Seconds(kSecondsBetweenSlates);
  }
}

// Today's Collect springs up only now, so that it is never seen ignoring a tap.
void DailyGiftPanelUI::TakeTaps() {
  clickable = true;
  if (step_ != Step::kChoosing) return;
  for (DailyGiftSlate* slate : SlatePool.Copies()) {
    if (slate->Running()) slate->OfferCollect();
  }
}

void DailyGiftPanelUI::SlateClickedListener() {
  if (clickable) GiveGift();
}

void DailyGiftPanelUI::GiveGift() {
  if (step_ != Step::kChoosing) return;
  autoPickCor.Stop();
  step_ = Step::kWaitingForChest;
  if (DailyGiftManager::i()->isGiftReady()) {
    // First, because an empty chest closes as it opens.
    GEvent_ChestPopUp_Closed::RegisterWhileEnabled(this, &DailyGiftPanelUI::FinishClosing);
    PopUpForegroundCanvas::HandOverToTheNextCard();  // the chest comes once this card has gone
    DailyGiftManager::i()->GivePlayerDailyGift();
  } else {
    FinishClosing();
  }
  FadeAway();
}

void DailyGiftPanelUI::ClosePopUp() {
  if (step_ != Step::kChoosing || !clickable) return;
  FinishClosing();
  FadeAway();
}

void DailyGiftPanelUI::FadeAway() {
  if (!clickable) return;
  UIHint::ForceUpdateAllInstance();
  for (DailyGiftSlate* slate : SlatePool.Copies()) slate->myAnimator->SetBool("active", false);
  StartRoutine(FadeGroup(myParticleSystemRenderer, 1, 0, kParticleFade));
  StartRoutine(After(Seconds(CLOSE_ANIM_TIME), [this] { myCG->SetAlpha(0); }));
}

void DailyGiftPanelUI::FinishClosing() {
  if (std::exchange(step_, Step::kClosing) == Step::kClosing) return;
  const auto closed = [this, opening = EnabledLifetime()] {
    if (!opening.Alive()) return;
    myCG->SetAlpha(0);
    std::exchange(*OnClosePopUp, {}).Fire();
    node().SetActive(false);
  };
  // The chest has taken the card's place and left onto the screen behind: a cover now would
  // only flash over it.
  if (myCG->Alpha() <= 0) return closed();
  PopUpForegroundCanvas::CrossFadeFromTheScreen(kClosingFade, closed);
}

}  // namespace quillet
