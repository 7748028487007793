/*
 * Emits, moves and draws small sprites. LateUpdate drives the work: it emits what the rate has
 * earned, steps each particle, erases the expired ones and marks the mesh dirty, so that BuildMesh
 * can turn the survivors into quads. Play and Emit append to the same list, and Stop only ends the
 * emission over time.
 */
#include "platform/media/ParticleSystem.h"

#include <array>

#include "platform/engine/Random.h"

namespace quillet {
namespace {

float Pick(ParticleSystem::Span span) { return Random::Range(span.least, span.most); }

Color Pick(const std::vector<Color>& colors) {
  return colors.empty() ? kWhite : colors[Random::Range(0, static_cast<int>(colors.size()))];
}

}  // namespace

void ParticleSystem::Play() {
  playing_ = settings.rate > 0;
  played_ = owed_ = 0;
  Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    // The new particle starts zeroed, age included. The reference holds only until the next
    // emplace_back, which may move the list.
    Particle& born = particles_.emplace_back();
    born.birthplace = node().ToWorld();
    born.position = node().LocalRect().At({Random::Value(), Random::Value()});
    born.velocity = Vec2::FromDegrees(Pick(settings.direction));
    born.velocity *= Pick(settings.speed);
    born.color = Pick(settings.colors);
    born.size = Pick(settings.size);
    born.spin = Pick(settings.spin);
    born.angle = born.spin == 0 ? 0 : Pick(Span{0, 360});
  }
}

void ParticleSystem::Clear() {
  particles_.clear();
  SetMeshDirty();
}

void ParticleSystem::OnEnabled() {
  Graphic::OnEnabled();
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
  Stop();
  Clear();
}

void ParticleSystem::LateUpdate() {
  const float seconds = settings.realTime ? Time::RealDelta() : Time::Delta();
  if (playing_) EmitOverTime(seconds);
  // The step that erased the last particle has already marked the mesh dirty, so an empty system
  // costs nothing here.
  if (particles_.empty()) return;

  for (Particle& particle : particles_) {
    particle.velocity += settings.gravity * seconds;
    // Dividing, rather than subtracting, keeps drag from reversing the motion on a long step: drag
    // 2 over 0.5 s gives 1 / (1 + 1), half the speed.
    particle.velocity *= 1 / (1 + settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [this](const Particle& each) { return each.age >= settings.lifetime; });
  SetMeshDirty();
}

void ParticleSystem::EmitOverTime(float seconds) {
  // The fraction is carried over, so low rates still come out right: at 10 a second, steps of 0.25
  // s owe 2.5, emit 2 and keep 0.5, then owe 3 and emit 3.
  owed_ += settings.rate * seconds;
  const float due = std::floor(owed_);
  owed_ -= due;
  Emit(static_cast<int>(due));
  played_ += seconds;
  if (settings.duration > 0 && played_ >= settings.duration) Stop();
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
  const Sprite& sprite = settings.sprite ? *settings.sprite : Sprites::Solid();
  const Affine toLocal = node().ToLocal();
  mesh.texture = sprite.texture;
  for (const Particle& particle : particles_) {
    const float life = Progress(particle.age, settings.lifetime);
    // A particle's size is its width, and the height keeps the sprite's proportions: a 40 by 20
    // sprite at size 24 is drawn 24 by 12.
    const Vec2 size = sprite.size * (particle.size * settings.sizeOverLife(life) / sprite.size.x);
    // Goes from the place of birth to the world, then into the node's present space, which cancels
    // any move the node has made since.
    const Affine place =
        toLocal * particle.birthplace * Affine::From(particle.position, particle.angle, size);
    const Color color =
        particle.color * GetColor() * kWhite.WithAlpha(settings.alphaOverLife(life));
    const auto corner = [&](Vec2 at) {
      return Vertex{place(at - kCentre), color, sprite.uv.At(at), settings.glows};
    };
    const std::array quad{corner(kBottomLeft), corner(kTopLeft), corner(kTopRight),
                          corner(kBottomRight)};
    mesh.AddConvex(quad.data(), quad.size());
  }
}

}  // namespace quillet
