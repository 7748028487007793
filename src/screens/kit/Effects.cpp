#include "screens/kit/Effects.h"

#include "platform/ui/Canvas.h"
#include "screens/kit/Ease.h"
#include "ui/toolkit/AnimShine.h"
#include "ui/toolkit/Bundle_Light_Spinner.h"

namespace quillet::kit {
namespace {

constexpr float kPopSeconds = 0.35f;
// Of the confetti area's top, over which confetti fades away.
constexpr float kConfettiFadeBand = 180;

// Moves its node to where another one stands each time that it is activated, so that a burst is
// born there.
class BurstFrom : public Component {
 public:
  Ref<Node> origin;

  void OnEnabled() override { node().SetWorldPosition(origin->WorldPosition()); }
};

// Fades the confetti out as it nears the top of its area, and in again as it falls back, so that it
// seems to come from under the edge above it rather than to be cut along a line.
class FadeNearTop : public MeshModifier {
 public:
  Ref<Node> area;

  void ModifyMesh(Mesh& mesh) override {
    const Affine toArea = area->ToWorld().Inverse() * node().ToWorld();
    const float top = area->LocalRect().Max().y;
    for (Vertex& vertex : mesh.vertices) {
      vertex.color.a *= Clamp01((top - toArea(vertex.position).y) / kConfettiFadeBand);
    }
  }
};

Widget<ParticleSystem> Burst(Node& node, ParticleSystem::Settings settings) {
  auto& particles = node.Add<ParticleSystem>();
  particles.settings = std::move(settings);
  particles.settings.playOnEnable = true;
  particles.settings.realTime = true;
  return {node, particles};
}

Animator& RealTimeAnimator(Node& node) {
  auto& animator = node.Add<Animator>();
  animator.realTime = true;
  return animator;
}

}  // namespace

Animator& PopIn(Node& node, float delay) {
  const float seconds = delay + kPopSeconds;
  const auto grow = [&node, start = delay / seconds](float t) {
    node.SetScale(std::max(0.f, ease::Spring(ease::Within(t, start, 1))));
  };
  return RealTimeAnimator(node).AddState("pop", {.seconds = seconds, .pose = grow});
}

Animator& FadeIn(Node& node, float seconds) {
  const auto show = [&group = node.GetOrAdd<CanvasGroup>()](float t) {
    group.SetAlpha(ease::Out(t));
  };
  return RealTimeAnimator(node).AddState("fade", {.seconds = seconds, .pose = show});
}

Animator& Breathe(Node& node) {
  const auto swell = [&node](float t) { node.SetScale(1 + 0.05f * ease::Wave(t)); };
  return RealTimeAnimator(node).AddState("breathe",
                                         {.seconds = 1.5f, .pose = swell, .loops = true});
}

void Shine(Image& image, float pause) {
  image.SetShineWidth(0.3f);
  auto& shine = image.node().Add<AnimShine>();
  shine.CicleDelay = pause;
  shine.animParam = {.ShineImage = image, .Duration = 0.7f};
}

Widget<Image> Rays(Node& parent, float size, Color color) {
  const auto rays = Icon(parent, "shape/rays", size, color);
  auto& spinner = rays.node().Add<Bundle_Light_Spinner>();
  spinner.BackLightRT = rays;
  spinner.AnimDuration = 36;
  return rays;
}

Node& ConfettiArea(Node& screen, float top) {
  return screen.AddChild("ConfettiArea").Stretch({.top = top});
}

Widget<ParticleSystem> Confetti(Node& area, Node& origin) {
  using namespace palette;
  Node& node = area.AddChild("Confetti");
  node.Add<BurstFrom>().origin = origin;
  node.Add<FadeNearTop>().area = area;
  return Burst(node, {.sprite = Sprites::Find("shape/confetti"),
                      .colors = {kHoney, kCoral, kMint, kSky, kPlum, kWhite},
                      .burst = 90,
                      .lifetime = 3.4f,
                      .size = {14, 24},
                      .speed = {450, 1800},
                      .direction = {15, 165},
                      .spin = {-420, 420},
                      .gravity = {0, -760},
                      .drag = 2.6f});
}

Widget<ParticleSystem> Sparkles(Node& parent, int count, float reach) {
  constexpr float kDrag = 5;
  return Burst(parent.AddChild("Sparkles"), {.sprite = Sprites::Find("shape/sparkle"),
                                             .colors = {palette::kHoney, kWhite},
                                             .burst = count,
                                             .lifetime = 0.6f,
                                             .size = {28, 58},
                                             .speed = {reach * kDrag / 2, reach * kDrag},
                                             .spin = {-200, 200},
                                             .drag = kDrag,
                                             .sizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.2f}}});
}

}  // namespace quillet::kit
