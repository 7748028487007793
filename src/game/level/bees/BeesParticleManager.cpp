/*
 * Runs the bees' show in answer to two events. One sets free bees wandering at their spots; the
 * other starts Launch, which sends a fake bee off the screen for each word. The fake bee's
 * callback then starts the real bee from the same point, and that one drops coins on the cells it
 * passes and uncovers a letter as it lands. A fake bee's myState tells whether it is still free to
 * be sent.
 */
#include "game/level/bees/BeesParticleManager.h"

#include "foundation/events/LetterEvents.h"
#include "game/level/board/UIGridPanelController.h"
#include "platform/ui/Camera.h"
#include "ui/SoundFrameWork/SoundSystem.h"

namespace quillet {
namespace {

constexpr float kTenth = 0.1f;
constexpr float kCoinFallSeconds = 0.5f;
constexpr float kCoinLandsAt = 0.9f;

bool IsFree(const Ref<MoneyParticle>& bee) {
  return bee->myState == BeeParticlePoolState::FreeAnim;
}

// The action runs long after this call, so it holds the id by value. Of the sound it keeps only
// the pointer, which must therefore be a literal or live as long.
Action Uncover(IntVector id, const char* sound) {
  return [id, sound] {
    GEvent_Game_UpdateLetter{.IDs = id}.FireEvent("GE: Update Letter (from bees)");
    SoundSystem::Play(sound);
  };
}

}  // namespace

int BeesParticleManager::GetAmountOfFreeBeesActive() const {
  return static_cast<int>(std::ranges::count_if(FakeBeePool.Copies(), IsFree));
}

MoneyParticle& BeesParticleManager::GiveMeFakeBee_Unused() {
  MoneyParticle& bee = FakeBeePool.Take();
  // Set at once, so that whatever state the bee had before, it does not count as free.
  bee.myState = BeeParticlePoolState::Activated;
  return bee;
}

// A free bee comes back still marked FreeAnim: the caller must change that, or the next call finds
// the same bee.
MoneyParticle& BeesParticleManager::GiveMeFakeBee_Normal() {
  const auto free = std::ranges::find_if(FakeBeePool.Copies(), IsFree);
  return free != FakeBeePool.Copies().end() ? **free : GiveMeFakeBee_Unused();
}

void BeesParticleManager::OnEnabled() {
  GEvent_Controller_FreeBees_Given::RegisterWhileEnabled(this, &BeesParticleManager::OnFreeBees);
  GEVent_UIWordsPanelController_BeesTaken::RegisterWhileEnabled(
      this, [this](const auto& taken) { StartRoutine(Launch(taken)); });
}

void BeesParticleManager::OnFreeBees(const GEvent_Controller_FreeBees_Given& given) {
  const auto& spots = SpotsFor(given.amountOfFreeBees);
  // A WanderDistance of 3 gives 0.3 on each axis, so the bee swings diagonally through its spot.
  const Vec2 reach = Vec2{1, 1} * (WanderDistance * kTenth);
  // Bees beyond the number of spots are not shown.
  for (int i = 0; i < given.amountOfFreeBees && i < std::ssize(spots); ++i) {
    const Vec2 spot = spots[i]->WorldPosition();
    const float speed = Random::Range(WanderSpeed.minValue, WanderSpeed.maxValue) * kTenth;
    MoneyParticle& bee = GiveMeFakeBee_Unused();
    bee.myState = BeeParticlePoolState::FreeAnim;
    bee.AnimateWander(spot + reach, spot - reach, speed, WanderMovementCurve);
  }
}

const std::vector<Ref<Node>>& BeesParticleManager::SpotsFor(int bees) const {
  const std::array few{&PosQ1, &PosQ2, &PosQ3, &PosQ4};
  // Two bees take PosQ2, five take PosQPlus. Zero also gets PosQPlus, but then the caller's loop
  // places none.
  return bees >= 1 && bees <= std::ssize(few) ? *few[bees - 1] : PosQPlus;
}

// Takes the event by value, because the routine outlives the handler that received it.
Routine BeesParticleManager::Launch(GEVent_UIWordsPanelController_BeesTaken taken) {
  co_await Seconds(Delay);
  const auto count = static_cast<float>(taken.UIWordsWithBees.size());
  // Five words over 1 second start 0.25 apart, the last at 1. A single word would divide by zero,
  // so it gets no stagger.
  const float stagger = count > 1 ? Bees_Group_DeltaTime / (count - 1) : 0;
  for (float wait = 0; const auto& [word, cells] : taken.UIWordsWithBees) {
    // All fake bees are taken in this one pass, and each waits out its own delay; so the first
    // words get the free bees.
    SendFakeBee(word, cells, wait);
    wait += stagger;
  }
}

void BeesParticleManager::SendFakeBee(int word, const Cells& cells, float wait) {
  MoneyParticle& bee = GiveMeFakeBee_Normal();
  // Must be read before the state changes below, as the sound's event, the path and the start all
  // depend on it.
  const bool wasFree = IsFree(bee);
  bee.StopWander();
  bee.myState = BeeParticlePoolState::Anim;
  bee.maxScale = UIGridPanelController::CurrentScale;
  // Each bee is heard as it sets off.
  StartRoutine(After(Seconds(wait), [wasFree] {
    SoundSystem::Play("bee_fly");
    GEvent_UI_BeeFired{.WasFree = wasFree}.FireEvent("GE: A Bee Particle has been fired");
  }));

  const float drop = wasFree ? Fake_Target_MinusYOffset_FreeBee : Fake_Target_MinusYOffset;
  // Just past the right edge, at a height taken from the word's first cell, so cells must not be
  // empty. By default a free bee leaves 1 above that cell (1 + 0), another 2 below it (1 - 3).
  const Vec2 offScreen{Camera::ViewportToWorld(kRight).x + fake_TargetPos_xOffset,
                       cells.front()->node().WorldPosition().y + p1_YOffset + drop};
  bee.Animate({.startPosition = (wasFree ? bee.node() : *FakeMoveFrom).WorldPosition(),
               .targetPosition = offScreen,
               .forceWait = wait,
               .moveTime = FakeBees_MoveTime,
               .curve_x = Fake_xCurve,
               .curve_y = wasFree ? Fake_yCurve_FreeBee : Fake_yCurve,
               .callback = [=, this] { SendBee(word, cells, offScreen); },
               .waitOnAir = 0,
               .InstantInit = wasFree});
}

void BeesParticleManager::SendBee(int word, const Cells& cells, Vec2 start) {
  if (cells.size() < 2) return;
  // The first cell is landed on only when no later one carries this word's hint; if several do,
  // the last wins.
  int target = 0;
  std::vector<ParticleWatchPoint> watchPoints;
  for (int i = 1; i < std::ssize(cells); ++i) {
    if (cells[i]->WordIndexBeeHint == word) target = i;
    // Added from the first cell to the last, since BeeParticle checks them from the back: coming
    // from the right, the bee meets the last cell first.
    watchPoints.push_back({cells[i]->node().WorldPosition().x, cells[i]});
  }
  const Vec2 landing = cells[target]->node().WorldPosition();
  // The approach ends p1_YOffset above the cell, and the landing covers the rest. If the player
  // finds the target letter first, the bee flies off and onLanded does not run.
  GiveMeBee().Fly({.scale = UIGridPanelController::CurrentScale,
                   .start = start,
                   .approach = {landing + Vec2{0, p1_YOffset}, p1_MoveTime, p1_CurveX, p1_CurveY},
                   .wobble = p1_Giggle_Offset,
                   .wobbleCurve = p1_Giggle_Offset_Curve,
                   .landing = {landing, p2_MoveTime, p2_CurveX, p2_CurveY},
                   .watchPoints = std::move(watchPoints),
                   .onPassed = [this, word](UILetter& cell, Vec2 at) { DropCoin(word, cell, at); },
                   .target = cells[target],
                   .onLanded = Uncover({word, target}, "bee_hint")});
}

void BeesParticleManager::DropCoin(int word, UILetter& cell, Vec2 from) {
  // Checked as the bee passes, not when it set off, so a cell whose coin has gone by then gets
  // none.
  if (cell.MyData.State() != LetterState::Coin) return;
  MoneyParticle& coin = GiveMeBeeCoin();
  coin.AutoRotate = false;
  coin.maxScale = UIGridPanelController::CurrentScale;
  coin.Animate({.startPosition = from,
                .targetPosition = cell.node().WorldPosition(),
                .moveTime = kCoinFallSeconds,
                .curve_x = p3_CurveX,
                .curve_y = p3_CurveY,
                .almostFinishCallback = Uncover(cell.MyData.GetIDForWord(word), "bee_coin"),
                .advanceAlmostFinishedCallback = kCoinLandsAt,
                .waitOnAir = 0});
}

}  // namespace quillet
