/*
 * Builds the canvas with the two emitters of flying particles, and switches the path that the
 * coins take. Each emitter is a ParticleManager with its own particle factory, its timings and one
 * move curve per axis. Both start on the across-first curves; CoinsRoundTheWheel later looks up
 * the "coins" emitter and swaps its curves, so the "exp" stars keep theirs.
 */
#include "screens/common/FlyingCoins.h"

#include "platform/engine/Screen.h"
#include "platform/media/Body2D.h"
#include "screens/kit/Kit.h"
#include "ui/toolkit/ParticleManager.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {
namespace {

// Unlike curves bend the path.
void FlyAcrossFirst(ParticleManager& emitter) {
  // Ease-in starts slowly, so halfway through the move less than half of the climb is done while X
  // is already at about half.
  emitter.moveCurve_X = ease::InOut;
  emitter.moveCurve_Y = ease::In;
}

void FlyUpFirst(ParticleManager& emitter) {
  emitter.moveCurve_X = ease::In;
  emitter.moveCurve_Y = ease::InOut;
}

void FlyCoinsRoundTheWheel(bool landscape) {
  // Without a "coins" emitter nothing is set.
  if (ParticleManager* coins = ParticleManager::GetInstance("coins")) {
    (landscape ? FlyUpFirst : FlyAcrossFirst)(*coins);
  }
}

MoneyParticle& BuildParticle(Node& parent, const char* sprite, Color sparkle) {
  Node& root = parent.AddChild("Particle");
  auto& particle = root.Add<MoneyParticle>();
  particle.myBody = root.Add<Body2D>();
  particle.myParticles = root.AddChild("Trail").Sized({40, 40}).Add<ParticleSystem>();
  particle.myParticles->settings = {.sprite = Sprites::Find("shape/sparkle"),
                                    .colors = {sparkle, palette::kCream},
                                    .rate = 36,
                                    .lifetime = 0.2f,
                                    .size = {22, 44},
                                    .sizeOverLife = {{0, 1}, {1, 0.2f}}};
  particle.myImage = kit::Icon(root, sprite, 88);
  particle.Scale = {{0, 1}, {0.35f, 1.2f}, {1, 0.8f}};
  return particle;
}

Node& AddEmitter(Node& canvas, const char* type, const char* sprite, Color sparkle) {
  Node& root = canvas.AddChild(type).Stretch();
  auto& emitter = root.Add<ParticleManager>();
  emitter.type = type;
  emitter.coinsParent = root;
  // The lambda outlives this call, so it copies its captures. Of the sprite's name it copies only
  // the pointer, which must stay valid: pass a literal.
  emitter.originalCoin = [=](Node& parent) -> MoneyParticle& {
    return BuildParticle(parent, sprite, sparkle);
  };
  emitter.force = 160;
  emitter.forceTime = 0.22f;
  emitter.waitOnAir = 0.2f;
  emitter.forceWait = 0.35f;
  emitter.moveTime = 0.42f;
  FlyAcrossFirst(emitter);
  return root;
}

}  // namespace

Node& BuildFlyingCoins(Node& parent) {
  Node& root = kit::ScreenCanvas(parent, "ParticlesSystem", Layer::kFlyingCoins);
  AddEmitter(root, "coins", "icon/coin", palette::kHoney);
  // Over the next card, they crossed its title as it came.
  AddEmitter(root, "exp", "icon/rank_star", palette::kPlum).Add<Canvas>(Layer::kExperienceStars);
  return root;
}

void CoinsRoundTheWheel::OnEnabled() {
  // The event tells only of later turns, so the present orientation is applied here first.
  FlyCoinsRoundTheWheel(Screen::IsLandscape());
  ResolutionChecker::OnOrientationChanged->AddWhileEnabled(
      this, [](Orientation turned) { FlyCoinsRoundTheWheel(turned == Orientation::Landscape); });
}

// Passing false brings back the curves from AddEmitter, whatever the orientation is.
void CoinsRoundTheWheel::OnDisabled() { FlyCoinsRoundTheWheel(false); }

}  // namespace quillet
