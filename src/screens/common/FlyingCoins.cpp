#include "screens/common/FlyingCoins.h"

#include "platform/media/Body2D.h"
#include "screens/kit/Kit.h"
#include "ui/toolkit/ParticleManager.h"

namespace quillet {
namespace {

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

void AddEmitter(Node& canvas, const char* type, const char* sprite, Color sparkle) {
  Node& root = canvas.AddChild(type).Stretch();
  auto& emitter = root.Add<ParticleManager>();
  emitter.type = type;
  emitter.coinsParent = root;
  emitter.originalCoin = [=](Node& parent) -> MoneyParticle& {
    return BuildParticle(parent, sprite, sparkle);
  };
  emitter.force = 160;
  emitter.forceTime = 0.22f;
  emitter.waitOnAir = 0.2f;
  emitter.forceWait = 0.35f;
  emitter.moveTime = 0.42f;
  // Unlike curves bend the path. The counters stand in the header's right corner: in portrait the
  // way there is clear once the coins have gone across, but in landscape the wheel stands under the
  // corner, so the coins rise first and come round above it.
  kit::WhenTurned(root, [&emitter](bool landscape) {
    emitter.moveCurve_X = landscape ? Curve(ease::In) : Curve(ease::InOut);
    emitter.moveCurve_Y = landscape ? Curve(ease::InOut) : Curve(ease::In);
  });
}

}  // namespace

Node& BuildFlyingCoins(Node& parent) {
  Node& root = kit::ScreenCanvas(parent, "ParticlesSystem", Layer::kFlyingCoins);
  AddEmitter(root, "coins", "icon/coin", palette::kHoney);
  AddEmitter(root, "exp", "icon/rank_star", palette::kPlum);
  return root;
}

}  // namespace quillet
