#include "screens/kit/Effects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/Canvas.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/Texture.h"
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

// Keeps of the rays' square only what shows: each of the twelve rays of "shape/rays", with a rim of
// texels that the smoothing of its edges reaches, cut off where it has faded out. The rest of the
// square is clear, but a software rasteriser fills it all the same, and the rays turn behind cards
// that cover the whole window. Each ray keeps to its own twelfth, so that no pixel is drawn twice.
class ClearOfTheRays : public MeshModifier {
 public:
  void ModifyMesh(Mesh& mesh) override {
    if (!mesh.texture || mesh.vertices.empty()) return;
    const auto [left, right] = std::ranges::minmax_element(
        mesh.vertices, {}, [](const Vertex& vertex) { return vertex.position.x; });
    const auto [bottom, top] = std::ranges::minmax_element(
        mesh.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const Rect square =
        Rect::Between({left->position.x, bottom->position.y}, {right->position.x, top->position.y});
    const float texels =
        std::abs(right->uv.x - left->uv.x) * static_cast<float>(mesh.texture->Width());
    if (square.Empty() || texels <= 0) return;
    const float rim = kRimTexels * square.width / texels;
    const Vec2 centre = square.Centre();
    const Mesh whole = std::exchange(mesh, {});
    for (int ray = 0; ray < kRays; ++ray) {
      const float axis = 90 + 360.f * static_cast<float>(ray) / kRays;
      const Vec2 along = Vec2::FromDegrees(axis);
      const Vec2 leftSide = Vec2::FromDegrees(axis + kRayHalfDegrees - 90);
      const Vec2 rightSide = Vec2::FromDegrees(axis - kRayHalfDegrees + 90);
      mesh.AddClipped(whole, {{centre, Vec2::FromDegrees(axis - 180.f / kRays + 90)},
                              {centre, Vec2::FromDegrees(axis + 180.f / kRays - 90)},
                              {centre - leftSide * rim, leftSide},
                              {centre - rightSide * rim, rightSide},
                              {centre + along * (kFadedAt * square.width / 2 + rim), -along}});
    }
  }

 private:
  // As drawn in the picture: rays 14 degrees wide, the first straight up, faded out at 255/256 of
  // the way to the edge.
  static constexpr int kRays = 12;
  static constexpr float kRayHalfDegrees = 7;
  static constexpr float kFadedAt = 255.f / 256;
  // One for the antialiased edge, one for the linear filter's reach.
  static constexpr float kRimTexels = 2;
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
  rays.node().Add<ClearOfTheRays>();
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
