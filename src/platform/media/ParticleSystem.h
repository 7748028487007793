#pragma once

#include <vector>

#include "platform/engine/Curve.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace quillet {

// A fountain of small sprites, born anywhere in its node's rectangle. Lengths are in the node's own
// units. Particles stay where they were born when the node moves on, which makes a trail.
class ParticleSystem : public Graphic {
 public:
  struct Span {
    float least = 0;
    float most = 0;
  };
  struct Settings {
    const Sprite* sprite = nullptr;
    std::vector<Color> colors;  // one is picked for each particle, and tinted by the graphic's
    int burst = 0;              // born at Play
    float rate = 0;             // born each second while it plays
    float duration = 0;         // of the playing; 0 is until Stop
    float lifetime = 1;
    Span size{24, 24};
    Span speed;
    Span direction{0, 360};  // degrees, counter-clockwise from the right
    Span spin;               // degrees a second
    Vec2 gravity;
    float drag = 0;
    Curve sizeOverLife{{0, 1}, {1, 1}};
    Curve alphaOverLife{{0, 1}, {0.6f, 1}, {1, 0}};
    bool glows = false;
    bool playOnEnable = false;
    bool realTime = false;
  };
  Settings settings;

  void Play();
  void Stop() { playing_ = false; }  // those already born live on
  void Emit(int count);
  void Clear();
  bool IsPlaying() const { return playing_ || !particles_.empty(); }
  size_t Count() const { return particles_.size(); }

  void OnEnabled() override;
  void OnDisabled() override;
  void LateUpdate() override;

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  struct Particle {
    Affine birthplace;  // the node's transform at that moment
    Vec2 position;
    Vec2 velocity;
    Color color;
    float size;
    float angle;
    float spin;
    float age;
  };

  void EmitOverTime(float seconds);

  std::vector<Particle> particles_;
  float played_ = 0;
  float owed_ = 0;
  bool playing_ = false;
};

}  // namespace quillet
