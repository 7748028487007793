#pragma once

#include "foundation/utils/Ranges.h"
#include "meta/roulette/Roulette_Data.h"
#include "platform/engine/Curve.h"
#include "platform/engine/Node.h"

namespace quillet {

class Image;
class LocalizationText;
class RoulettePoolSpawner;
class TButton;

enum class RouletteDirection { Random, Right, Left, Default };

// One spin. To the right, the wheel's angle grows.
struct RouletteAnimData {
  using Finished = std::function<void(float landing, const Roulette_Loot& prize, int rouletteID)>;

  bool SpinToRight = false;
  float SpinResult = 0;      // where it lands, as a share of a turn
  float DataSpinResult = 0;  // the draw, which alone decides the prize
  float Offset = 0;          // the angle at which it starts
  float TotalDegrees = 0;
  Curve AnimCurve;
  float TimeToSpin = 0;
  float CounterStartsAt = 0;  // the share of that time that is skipped
  int AmountOfSpins = 0;      // whole turns, on top
  Finished OnFinish;
};

// A bulb on the rim.
struct RouletteLight {
  Ref<Image> BackLight, FrontLight;
  Color offColor, onColor;

  void Switch(bool on) const;
};

// The prize wheel. It lays out a level's table, draws a prize, and turns until the point of that
// prize's slice lies half a turn from where the first slice began.
class Roulette : public Component {
 public:
  enum class RotationState { Stopped, Infinte, Finite };

  Ref<LocalizationText> textBtn;
  Ref<TButton> _spinButton;
  Ref<Node> Rotator;
  Ref<RoulettePoolSpawner> spawner;
  std::vector<Curve> Curves;  // the first gives the way turned, over the time
  RangedInt AmountOfSpins;
  RangedFloat TimeToSpin;
  RouletteDirection default_SpinDirection = RouletteDirection::Random;
  bool InfiniteSpin = false;       // it turns until it is asked again...
  float InfiniteSpin_Timeout = 5;  // ...or, if this is above 0, for that long
  bool AutoSizeUI = true;          // equal slices, whatever their chances
  bool AutoSizeUI_MiddleSlice = true;
  std::vector<RouletteLight> Lights;
  // Seconds to a step of the lights: before, during and after a spin.
  float RotateFrecuency_Init = 1.5f;
  float RotateFrecuency_Rotate = 0.3f;
  float FinishFrecuency = 2;

  bool Initialize(int levelID);  // false when there is no table to show
  // Starts a spin, or brings an endless one to its end.
  const RouletteAnimData& Spin(RouletteAnimData::Finished OnFinish, Action OnInfiniteStops,
                               RouletteDirection direction);
  void OnDisabled() override;

 private:
  void LayOutSlices();
  bool GetRightDirection(RouletteDirection direction) const;
  void StartSpin(RouletteAnimData::Finished OnFinish, Action OnInfiniteStops, bool toRight);
  void CalculateSpinResult();
  void AimFromHere();
  void BeginStopping();
  Routine _Infinite_Rotate();
  Routine _infiniteSpin_Timeout(Action OnInfiniteStops);
  Routine _rotate_andStop();
  void SetRotatorZ(float angle);

  void PlayLights(Routine pattern);
  Routine _ligths_rotate(float period, int step);
  Routine _ligths_alternate(float period);

  bool initialized = false;
  Roulette_Loot_Table myTable;
  RotationState Rotating = RotationState::Stopped;
  RouletteAnimData LastAnimationData;
  RoutineHandle turning_, timeOut_, lights_;
  float currentRotZ = 0;
  float deltaSoundZ = 0;  // degrees since the last tick
  int soundFrame = 0;     // frames to stay silent
};

}  // namespace quillet
