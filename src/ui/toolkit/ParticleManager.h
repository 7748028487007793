#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Template.h"
#include "ui/toolkit/MoneyParticle.h"

namespace quillet {

struct ParticleManagerSettings;

// A named emitter, "coins" or "exp", that flies batches of particles from one world position to
// another.
class ParticleManager : public Component {
 public:
  // Which coins clink. SkipN leaves N silent between two that do.
  enum class AnimateCoinsSoundMode {
    Auto = -2,
    All,
    FirstHalfCoins,
    Skip1,
    Skip2,
    Skip3,
    Skip4,
    Skip5,
    Skip6,
  };

  static constexpr char prefsPathFromResources[] = "ParticleManagerSettings";

  std::string type;
  TemplateOf<MoneyParticle> originalCoin;
  Ref<Node> coinsParent;
  float force = 1;
  float forceTime = 0.3f;
  float forceWait = 0.2f;  // from the first coin's leaving to the last one's
  float moveTime = 0.2f;
  float waitOnAir = 0.25f;
  Curve moveCurve_X;
  Curve moveCurve_Y;

  static ParticleManager* GetInstance(std::string_view type);  // null when there is none
  static bool CoinsInFlight();                                 // to a counter, still to land
  static int AmountOfCoins(int amountGained);                  // how many to fly for that amount

  void Initialize(std::shared_ptr<ParticleManagerSettings> settings);

  // When batches overlap, the first to end runs the `callback` of each.
  void AnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins, std::string soundAlias,
                    Action firstCoinsCallback = {}, Action callback = {},
                    AnimateCoinsSoundMode soundCoinsMode = AnimateCoinsSoundMode::Auto,
                    float oneCoinAlmosftFinishedAdvance = 0.8f, std::optional<Curve> moveX = {},
                    std::optional<Curve> moveY = {}, Action almostFinishedCoins = {});
  // The same, along the emitter's own curves.
  void ForceAnimateCoins(Vec2 startPosition, Vec2 endPosition, int numberOfCoins,
                         std::string soundAlias, Action firstCoinsCallback = {},
                         Action callback = {},
                         AnimateCoinsSoundMode soundCoinsMode = AnimateCoinsSoundMode::Auto,
                         float oneCoinAlmosftFinishedAdvance = 0.8f);
  bool isPlaying() const { return playing_; }

  MoneyParticle& GiveMeCoin();
  void DestroyThisCoin(MoneyParticle& coin) { coin.destroyThisCoin(); }

  void OnCreated() override;
  void OnDisabled() override;

 private:
  struct Batch;

  void OnCoinDone(Batch& batch);

  std::shared_ptr<ParticleManagerSettings> settings_;
  Pool<MoneyParticle> coinPool_;
  std::vector<Action> callbacks_;
  bool playing_ = false;
};

}  // namespace quillet
