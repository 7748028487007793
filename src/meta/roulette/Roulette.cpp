/*
 * Runs a spin from press to prize. Initialize lays out the level's table, Spin draws the result at
 * once, and the wheel is then turned so that it comes to rest on that draw. LastAnimationData
 * carries the spin between the steps, and Rotating decides what a press means: start, stop or
 * nothing. Turning, timeout and lights are separate routines, so that each can be stopped without
 * the others.
 */
#include "meta/roulette/Roulette.h"

#include "DovrinLocalization/LocalizationText.h"
#include "foundation/persistence/Profile.h"
#include "meta/roulette/RouletteLootManager.h"
#include "meta/roulette/RoulettePoolSpawner.h"
#include "platform/ui/Image.h"
#include "ui/SoundFrameWork/SoundSystem.h"
#include "ui/toolkit/TButton.h"

namespace quillet {
namespace {

constexpr float kTurn = 360;
constexpr float kRestAngle = 30;
// The slices overlap a little, so that no seam shows between them.
constexpr float kOverlapShare = 0.0014f;
constexpr float kOverlapDegrees = 0.1f;
// An endless turn is about as fast as the start of the stopping curve.
constexpr float kCurvePoint = 0.1f;
constexpr float kEndlessTimeShare = 0.8f;
constexpr float kTickEveryDegrees = 60;
constexpr float kSlowestTickingDegrees = 5;  // a frame
constexpr int kSilentFramesAfterTick = 3;
constexpr int kSilentFramesAtTheEnd = 2;
constexpr int kLightSpacing = 3;

float WithinOneTurn(float angle) { return angle - kTurn * std::floor(angle / kTurn); }

}  // namespace

void RouletteLight::Switch(bool on) const {
  BackLight->SetColor(on ? onColor : offColor);
  FrontLight->node().SetActive(on);
}

bool Roulette::Initialize(int levelID) {
  const auto table =
      RouletteLootManager::GetLootTable(levelID, Profile::instance()->Sale().isOnSale());
  initialized = table.has_value();
  if (!initialized) return false;
  myTable = *table;
  // Comes before PlayLights, whose new routine it would otherwise stop too. Rotating is reset by
  // hand because a routine cut off in mid-turn does not get to do it.
  StopAllRoutines();
  Rotating = RotationState::Stopped;
  Rotator->SetRotation(currentRotZ = kRestAngle);
  deltaSoundZ = soundFrame = 0;
  PlayLights(_ligths_rotate(RotateFrecuency_Init, -1));
  textBtn->Translate("<TOUCH_TO_SPIN>");
  LayOutSlices();
  _spinButton->SetInteractable(true);
  return true;
}

void Roulette::OnDisabled() {
  initialized = false;
  spawner->RemoveAll();
}

void Roulette::LayOutSlices() {
  spawner->RemoveAll();
  const float count = myTable.loots.size();
  const float base = RouletteLootManager::CHANCE_BASE();
  for (float start = 0; const Roulette_Loot& loot : myTable.loots) {
    // With eight loots an equal slice is 0.125 of a turn, or 45 degrees; sized by chance, 250 of a
    // base of 1000 takes 90 degrees.
    const float size = AutoSizeUI ? 1 / count : loot.chances / base;
    const std::string type = loot.Reward()->Currency_Key;
    const bool discount = type == RewardData::DISCOUNT_CURR_KEY;
    if (auto* back = spawner->GiveMeBack(discount ? "TD" : "T" + std::to_string(loot.tier))) {
      back->Initialize(start - kOverlapDegrees, size + kOverlapShare / count);
    }
    for (auto* front : {spawner->GiveMeFront(type), spawner->GiveMeFront_Text(type)}) {
      if (front) front->Initialize(start, loot, size);
    }
    start += size * kTurn;
  }
}

bool Roulette::GetRightDirection(RouletteDirection direction) const {
  if (direction == RouletteDirection::Default) direction = default_SpinDirection;
  if (direction == RouletteDirection::Left) return false;
  return direction == RouletteDirection::Right || Random::Value() > 0.5f;
}

// A press during the final turn does nothing. Of the press that ends an endless turn only
// OnInfiniteStops is used: the OnFinish stored at the start stays in force.
const RouletteAnimData& Roulette::Spin(RouletteAnimData::Finished OnFinish, Action OnInfiniteStops,
                                       RouletteDirection direction) {
  if (initialized && Rotating == RotationState::Stopped) {
    StartSpin(std::move(OnFinish), std::move(OnInfiniteStops), GetRightDirection(direction));
  } else if (initialized && Rotating == RotationState::Infinte) {
    CallOnce(OnInfiniteStops);
    BeginStopping();
  }
  return LastAnimationData;
}

void Roulette::StartSpin(RouletteAnimData::Finished OnFinish, Action OnInfiniteStops,
                         bool toRight) {
  LastAnimationData = {.SpinToRight = toRight,
                       .AnimCurve = Curves.at(0),
                       .TimeToSpin = Random::Range(TimeToSpin.minValue, TimeToSpin.maxValue),
                       .AmountOfSpins = AmountOfSpins.GetRandomValue(),
                       .OnFinish = std::move(OnFinish)};
  CalculateSpinResult();
  textBtn->Translate("<TOUCH_TO_STOP>");
  PlayLights(_ligths_rotate(RotateFrecuency_Rotate, toRight ? -1 : 1));
  if (!InfiniteSpin) return BeginStopping();

  AimFromHere();
  turning_ = StartRoutine(_Infinite_Rotate());
  // An earlier spin's timer may still be running, and would end this one too soon.
  timeOut_.Stop();
  if (InfiniteSpin_Timeout > 0) timeOut_ = StartRoutine(_infiniteSpin_Timeout(OnInfiniteStops));
}

void Roulette::CalculateSpinResult() {
  RouletteAnimData& spin = LastAnimationData;
  spin.SpinResult = spin.DataSpinResult = Random::Value();
  if (!AutoSizeUI) return;
  const float withinSlice = AutoSizeUI_MiddleSlice ? 0.5f : Random::Value();
  // Equal slices do not match the chances, so the landing is moved into the drawn prize's slice:
  // index 2 of 6, at its middle, gives 2.5 / 6, about 0.417.
  spin.SpinResult = (myTable.IndexAt(spin.DataSpinResult) + withinSlice) / myTable.loots.size();
}

// Both directions come to rest at 180 degrees less the landing, whatever the start. With a landing
// of 0.25, an offset of 30 and 3 spins, right turns 1500 degrees and left 1020: 30 + 1500 and 30 -
// 1020 are both 90 within one turn.
void Roulette::AimFromHere() {
  RouletteAnimData& spin = LastAnimationData;
  spin.Offset = WithinOneTurn(Rotator->Rotation());
  const float leftward = kTurn * spin.SpinResult + spin.Offset;
  spin.TotalDegrees =
      (spin.SpinToRight ? 2 * kTurn - leftward : leftward) + kTurn * spin.AmountOfSpins - kTurn / 2;
}

void Roulette::BeginStopping() {
  turning_.Stop();
  // Aims anew, as an endless turn has moved the wheel since the first aim.
  AimFromHere();
  turning_ = StartRoutine(_rotate_andStop());
}

Routine Roulette::_Infinite_Rotate() {
  Rotating = RotationState::Infinte;
  const RouletteAnimData& spin = LastAnimationData;
  // The curve's mean speed over its first tenth, times 1.25. For 1500 degrees in 5 seconds and a
  // curve at 0.2 there, that is 300 / 0.4 = 750 degrees a second.
  const float speed = spin.TotalDegrees * spin.AnimCurve(kCurvePoint) /
                      (kCurvePoint * spin.TimeToSpin * kEndlessTimeShare);
  for (;;) {
    SetRotatorZ(WithinOneTurn(currentRotZ + (spin.SpinToRight ? speed : -speed) * Time::Delta()));
    co_await NextFrame();
  }
}

Routine Roulette::_infiniteSpin_Timeout(Action OnInfiniteStops) {
  co_await Seconds(InfiniteSpin_Timeout);
  // A press may have begun the stopping already, and a second call would start it over.
  if (Rotating == RotationState::Infinte) BeginStopping();
  _spinButton->SetInteractable(false);
  CallOnce(OnInfiniteStops);
}

Routine Roulette::_rotate_andStop() {
  Rotating = RotationState::Finite;
  // A copy, because Rotating is Stopped before OnFinish runs: a spin started from there would
  // overwrite LastAnimationData while its callback is still running.
  const RouletteAnimData spin = LastAnimationData;
  const float degrees = spin.SpinToRight ? spin.TotalDegrees : -spin.TotalDegrees;
  co_await Tween(spin.TimeToSpin * (1 - spin.CounterStartsAt), [&](float progress) {
    if (progress == 1) soundFrame = kSilentFramesAtTheEnd;
    const float turned = spin.AnimCurve(Lerp(spin.CounterStartsAt, 1.f, progress));
    SetRotatorZ(WithinOneTurn(spin.Offset + turned * degrees));
  });
  Rotating = RotationState::Stopped;
  PlayLights(_ligths_alternate(FinishFrecuency));
  SoundSystem::Play("Reward");
  spin.OnFinish(spin.SpinResult, myTable.loots[myTable.IndexAt(spin.DataSpinResult)], myTable.id);
}

void Roulette::SetRotatorZ(float angle) {
  const float moved = std::abs(angle - std::exchange(currentRotZ, angle));
  deltaSoundZ += moved;
  // Degrees go on gathering through the silent frames. At 20 degrees a frame the tick comes every
  // fourth frame, since three silent ones outlast the 60 degrees.
  if (soundFrame > 0) {
    --soundFrame;
  } else if (moved >= kSlowestTickingDegrees && deltaSoundZ >= kTickEveryDegrees) {
    soundFrame = kSilentFramesAfterTick;
    deltaSoundZ = 0;
    SoundSystem::Play("RuletaTic");
  }
  Rotator->SetRotation(angle);
}

void Roulette::PlayLights(Routine pattern) {
  lights_.Stop();
  lights_ = StartRoutine(std::move(pattern));
}

Routine Roulette::_ligths_rotate(float period, int step) {
  const int count = std::ssize(Lights);
  if (count == 0) co_return;
  // Adding count keeps the index from going negative when step is -1: with 12 bulbs, 0 goes to 11,
  // and bulbs 11, 2, 5 and 8 are lit.
  for (int first = 0;; first = (first + step + count) % count) {
    for (const RouletteLight& light : Lights) light.Switch(false);
    for (int lit = 0; lit < count / kLightSpacing; ++lit) {
      Lights[(first + lit * kLightSpacing) % count].Switch(true);
    }
    co_await Seconds(period);
  }
}

Routine Roulette::_ligths_alternate(float period) {
  for (bool on = false;; on = !on) {
    for (const RouletteLight& light : Lights) light.Switch(on);
    co_await Seconds(period);
  }
}

}  // namespace quillet
