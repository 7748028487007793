#include "meta/rewards/ChestPopUp.h"

#include "Ads/Core/AdManager_Template.h"
#include "DovrinLocalization/Localization.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "foundation/utils/ImageDictionary.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/GameController.h"
#include "game/level/hints/UIHint.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/CurrencySystem/CurrencyUI.h"
#include "meta/rewards/PopUpReward_Slate.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpForegroundCanvas.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/FadeCanvas.h"
#include "ui/toolkit/ParticleManager.h"
#include "ui/toolkit/TButton.h"

namespace quillet {
namespace {

constexpr size_t kMostSlates = 5;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCountSeconds = 0.5f;

bool MoveCoinsToFront(std::vector<RewardData>& rewards) {
  const std::string_view key = RewardData::COINS_CURR_KEY;
  const auto coins = std::ranges::find(rewards, key, &RewardData::Currency_Key);
  if (coins == rewards.end()) return false;
  std::rotate(rewards.begin(), coins, coins + 1);
  return true;
}

}  // namespace

void ChestPopUp::SetChest_Normal(std::vector<RewardData> data, ChestOptions options) {
  RewardsData = data;
  request_ = options;
  rewardsUnshown_ = options.GiveCurrencyToPlayer && options.LaunchPopUp;
  if (options.GiveCurrencyToPlayer) RewardData::GiveRewardsToPlayer(data);
  if (options.LaunchPopUp) PopUp::ShowAdvancedPopUp(PopUp::CHEST_ADV_POPUP);
  // A chest that could not open hands nothing over: the buttons count what was booked at once.
  if (*rewardsUnshown_ && (!PopUp::i() || !PopUp::IsAdvancedPopUpActive(PopUp::CHEST_ADV_POPUP))) {
    rewardsUnshown_ = false;
    UIHint::ForceUpdateAllInstance();
  }
}

bool ChestPopUp::StandsOnItsLandscape() const {
  return request_->overItsLandscape || !GameFlow::i() || !GameFlow::i()->isGameScene();
}

void ChestPopUp::OnEnabled() {
  _Clickable = false;
  holdsBackdrop_ = leaving_ = false;
  if (landscape) landscape->SetActive(StandsOnItsLandscape());
  for (const auto* shine :
       {&TopShineAnim, &ChestShineAnim, &ButtonShineAnim, &FinalChestShineAnim}) {
    if (shine->ShineImage) shine->ShineImage->SetShineLocation(shine->MinShine);
  }
}

void ChestPopUp::InitializePopUp() {
  // A request may come while the last one is still showing.
  StopAllRoutines();
  shinePlaying.clear();
  holdsBackdrop_ = leaving_ = false;
  if (landscape) landscape->SetActive(StandsOnItsLandscape());
  const bool afterACard = !request_->fullScreen && PopUpForegroundCanvas::ComesUnderTheLastCard();
  arrivesOnDimmer_ = request_->onDimmer || afterACard;
  arrivesAfterACard_ = afterACard;
  MainAnimator->speed = request_->fullScreen ? 0 : 1;
  if (request_->fullScreen) FadeScene(1, 0, [this] { MainAnimator->speed = 1; });
  _Clickable = init();
  if (!_Clickable) return ClosePopUp();
  OnOpen->Fire(*this);
}

bool ChestPopUp::init() {
  coinSlate_ = nullptr;
  coinsShown_ = 0;
  HoldBackKeyAndBanner();
  ShowTitle();
  FinalChestShineAnim.ShineImage->SetEnabled(false);
  ChestShineAnim.ShineImage->SetEnabled(true);
  _reclaimButton->SetInteractable(true);
  for (const auto* layout :
       {&Q1_Slates, &Q2_Slates, &Q2v_Slates, &Q3_Slates, &Q4_Slates, &Q5_Slates}) {
    for (PopUpReward_Slate* slate : *layout) slate->node().SetActive(false);
  }
  MainAnimator->SetBool("Claim", false);
  MainAnimator->SetBool("Open", request_->instant);
  MainAnimator->SetBool("Instant", request_->instant);
  MainAnimator->Play(kRestState);

  const Sprite* chest = ImageDictionary::GetImage(request_->Image_Key);
  if (!chest) return false;
  ChestShineAnim.ShineImage->SetSprite(chest);
  FinalChestShineAnim.ShineImage->SetSprite(chest);
  return LayOutRewards();
}

void ChestPopUp::HoldBackKeyAndBanner() {
  if (request_->handleAndroidBack) GameFlow::i()->NoAndroidBack = mutesBackKey_ = true;
  bannerWasShown |= AdManager_Template::Banner_Shown();
  AdManager_Template::Banner_Hide();
}

void ChestPopUp::ShowTitle() {
  const std::string& key = request_->Title_Key;
  if (Localization::KeyExists(key)) return _title->SetText(Localization::Translate(key));
  _title->SetText("REWARD");
  Trace::LogErrorFormat("ChestPopup: the Localization Key {} Does not exists on the CSV", key);
}

bool ChestPopUp::LayOutRewards() {
  MainAnimator->SetBool("Claim", true);
  std::optional<std::vector<RewardData>> rewards = std::exchange(*RewardsData, {});
  if (!rewards || rewards->empty()) {
    Trace::LogError(rewards ? "ChestPopup: Amount of Data is 0!" : "ChestPopup: We have No data!");
    return false;
  }
  if (rewards->size() > kMostSlates) {
    Trace::LogError(
        "ChestPopup: We got more rewards than we can show!, we will only show the first 5 "
        "rewards!");
  }
  const size_t count = std::min(rewards->size(), kMostSlates);
  const bool withCoins = MoveCoinsToFront(*rewards);
  const Slates& layout = LayoutFor(count, withCoins);
  if (layout.size() < count) {
    Trace::LogErrorFormat(
        "ChestPopUp: La lista de Q{0}_Slates no está lo suficientemente llena para albergar a {0} "
        "Rewards",
        count);
    return false;
  }
  toReveal_.assign(layout.begin(), layout.begin() + count);
  coinSlate_ = withCoins ? layout[0] : nullptr;
  coinsShown_ = withCoins ? rewards->front().Amount : 0;
  for (size_t i = 0; i < count; ++i) {
    layout[i]->node().SetActive(true);
    layout[i]->Initialize(&(*rewards)[i], /*ActivateNow=*/false);
  }
  return true;
}

const ChestPopUp::Slates& ChestPopUp::LayoutFor(size_t count, bool withCoins) const {
  const Slates* layouts[kMostSlates] = {&Q1_Slates, withCoins ? &Q2v_Slates : &Q2_Slates,
                                        &Q3_Slates, &Q4_Slates, &Q5_Slates};
  return *layouts[count - 1];
}

void ChestPopUp::OpenChest() {
  if (std::exchange(_Clickable, false)) MainAnimator->SetBool("Open", true);
}

void ChestPopUp::ANIMATOR_ShowRewards() {
  FinalChestShineAnim.ShineImage->SetEnabled(false);
  ChestShineAnim.ShineImage->SetEnabled(false);
  for (PopUpReward_Slate* slate : std::exchange(toReveal_, {})) slate->ActivateSlate(false);
}

void ChestPopUp::ANIMATOR_PlaySound() { SoundSystem::Play("chest"); }

void ChestPopUp::ANIMATOR_Rewards_Opened() {
  _Clickable = false;  // a late tap would open it again
  StartRoutine(After(Seconds(WaitAfterOpened), [this] { MainAnimator->SetBool("Open", false); }));
}

void ChestPopUp::Animator_ShowFinalChestAnimation() {
  FinalChestShineAnim.ShineImage->SetEnabled(true);
  ChestShineAnim.ShineImage->SetEnabled(false);
  PlayShineAnim(FinalChestShineAnim);
}

void ChestPopUp::PlayShineAnim(const ShineAnimation& anim, Action callback) {
  if (Contains(shinePlaying, &anim)) return CallOnce(callback);
  shinePlaying.push_back(&anim);
  StartRoutine(SweepOnce(&anim, std::move(callback)));
}

Routine ChestPopUp::SweepOnce(const ShineAnimation* anim, Action callback) {
  co_await anim->Sweep();
  std::erase(shinePlaying, anim);
  CallOnce(callback);
}

// The wait is the chest's own, so that it ends even if the scene does not last.
void ChestPopUp::FadeScene(float from, float to, Action after) {
  if (FadeCanvas* scene = FadeCanvas::i()) scene->FadeTo(from, to, kFadeSeconds);
  StartRoutine(After(Seconds(kFadeSeconds), std::move(after)));
}

void ChestPopUp::BeginToLeave() {
  holdsBackdrop_ = myCG && GameController::BoardComesNext();
  if (holdsBackdrop_) StandOnItsLandscapeUntilTheNextBoard();
}

// Where the board has gone from behind it, its own landscape takes the place of the bare one, which
// looks the same, and hides the next board until that stands whole: with only its dimmer behind it,
// the chest stood over the next board while its wheel was still empty, and the grid's tiles and the
// wheel cut its rays away. Over a board still in sight, it would cut the board away.
void ChestPopUp::StandOnItsLandscapeUntilTheNextBoard() {
  if (!landscape || landscape->ActiveSelf()) return;
  const FadeCanvas* board = FadeCanvas::i();
  if (board && board->myCG && board->myCG->Alpha() > 0) return;
  landscape->SetActive(true);
  if (CanvasGroup* own = landscape->Get<CanvasGroup>()) own->SetAlpha(1);
}

void ChestPopUp::ClosePopUp() {
  if (!node().ActiveSelf() || leaving_) return;
  if (request_->fullScreen) return FadeScene(0, 1, [this] { FinishClosing(); });
  FinishClosing();
}

// The chest is put away before anyone is told, because a listener may ask for the next one.
void ChestPopUp::FinishClosing() {
  if (holdsBackdrop_) {
    leaving_ = true;
    StopAllRoutines();  // its waits end with it, as if it had gone
    shinePlaying.clear();
    StartRoutine(LeaveOntoTheNextBoard());
  } else {
    node().SetActive(false);
  }
  if (std::exchange(mutesBackKey_, false)) GameFlow::i()->NoAndroidBack = false;
  if (std::exchange(bannerWasShown, false)) AdManager_Template::Banner_Show(false);
  GEvent_ChestPopUp_Closed{}.FireEvent("ChestPopUp: Closed");
  OnClose->Fire();
  rewardsUnshown_ = false;
  UIHint::ForceUpdateAllInstance();
  CountUpTheRewards();
}

// The coins fly from their slate to the counter as every other payment's do, also where the next
// board is on its way: its counter takes them as they land, rather than count up with none flying.
void ChestPopUp::CountUpTheRewards() {
  const bool coinsFly = coinSlate_ && coinsShown_ > 0 && ParticleManager::GetInstance("coins") &&
                        CurrencyUI::GetInstance(CurrencyManager::MONEY);
  if (!coinsFly) return CurrencyUI::UpdateAndAnimate_AllInstances(kCountSeconds);
  CurrencyUI::UpdateAndAnimate_AllInstances(kCountSeconds, CurrencyManager::MONEY);
  CurrencyManager::i()->ShowAdded(
      CurrencyManager::MONEY, coinsShown_,
      {.AnimateParticles = true, .Particles_StartPoint = coinSlate_->node().WorldPosition()});
}

Routine ChestPopUp::LeaveOntoTheNextBoard() {
  const Ref<CanvasGroup> ownLandscape =
      landscape && landscape->ActiveSelf() ? landscape->Get<CanvasGroup>() : nullptr;
  co_await GameController::LeaveOntoTheNextBoard(myCG, contentCG, ownLandscape);
  node().SetActive(false);
}

}  // namespace quillet
