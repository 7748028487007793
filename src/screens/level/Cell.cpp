/*
 * Builds the node trees for a board cell and for a letter in flight, and hands their parts to the
 * components that drive them. Both trees share a face laid out in fixed units, which is scaled as
 * a whole to fit its root. A cell also gets four animators, each posing a node of its own, so that
 * their movements can overlap. The code here only registers their states, by name.
 */
#include "screens/level/Cell.h"

#include "game/level/board/KeyParticle.h"
#include "game/level/board/UILetter.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

constexpr Vec2 kFaceCentre{0, 6};  // above the tile's lower edge
constexpr float kFlyingSize = 96;

// A node of the designed size, which is scaled to whatever size `root` has.
Node& AddScaledFace(Node& root) {
  Node& face = root.AddChild("Face").Sized({kCellSize, kCellSize});
  // Only the width counts, so the root must be square for the face to fit. A flying letter's root
  // is 96 wide: 96 / 168 gives a scale of about 0.57, and type of 112 shows at 64.
  kit::WhenResized(root, [&] { face.SetScale(root.Size().x / kCellSize); });
  return face;
}

kit::LabelWidget AddLetter(Node& face) {
  const auto letter = kit::Label(face, "", 112, kWhite).At(kCentre, kFaceCentre).Sized({160, 160});
  letter->Format_alias = "heavy";
  return letter;
}

Animator& AddBodyAnimator(Node& body) {
  // Writes scale and tilt together, so that a state cutting another short leaves nothing of it
  // behind: Land clears the tilt of x2Shake.
  const auto pose = [&body](float scale, float tilt) {
    body.SetScale(scale);
    body.SetRotation(tilt);
  };
  return body.Add<Animator>()
      .AddState("Idle", {})
      .AddState("Land",
                {.seconds = 0.26f, .pose = [pose](float t) { pose(1 + 0.16f * ease::Arch(t), 0); }})
      .AddState("x2Shake",
                {.seconds = 1.1f, .pose = [pose](float t) { pose(1, 12 * ease::Wobble(t)); }});
}

Animator& AddLetterAnimator(Node& letter) {
  const auto grow = [&letter](float t) { letter.SetScale(ease::Spring(t)); };
  return letter.Add<Animator>()
      .AddState("Idle", {.pose = [grow](float) { grow(1); }})
      .AddState("HintOnEnter", {.seconds = 0.3f, .pose = grow});
}

// A bulb swells on the cell, or a rocket dives into it, and the letter appears in a burst.
Animator& AddHintMarker(Node& body, InnerLetter& inner) {
  Image& marker = *kit::Icon(body, "", 130).Named("HintMarker").Hidden();
  const auto show = [&marker](const char* sprite) -> Action {
    // Three states share one image, so each sets its sprite on entry. The action keeps only the
    // pointer, so the name must outlive it, as a literal does.
    return [&marker, sprite] { marker.SetSprite(Sprites::Find(sprite)); };
  };
  const auto pose = [&marker](Vec2 offset, float scale) {
    marker.node().At(kCentre, kFaceCentre + offset).SetScale(scale);
  };
  const Action burst = [&inner] {
    inner.ShowHintLetter();
    inner.LauncheParticles_finish(9);
  };
  // Begins at 0.65, where the burst's event also stands, so the marker shrinks away as the letter
  // appears. Change these together.
  const auto leaving = [](float t) { return 1 - ease::Within(t, 0.65f, 1); };
  // Copies `pose` and `leaving`, as the animator runs this after both locals are gone.
  const auto swell = [=](float t) {
    pose({}, ease::Spring(ease::Within(t, 0, 0.5f)) * leaving(t));
  };
  // Comes from 260 left of and below the face's centre, and arrives at 0.65, on the burst.
  const auto dive = [=](float t) {
    pose(Vec2{-260, -260} * (1 - ease::Within(t, 0, 0.65f)), 1.3f * leaving(t));
  };

  return marker.node()
      .Add<Animator>()
      .AddState("Chest",
                {.pose = [pose](float) { pose({}, 1); }, .onEnter = show("icon/chest_small")})
      .AddState("HintOnEnter", {.seconds = 0.45f,
                                .pose = swell,
                                .events = {{0.65f, burst}},
                                .onEnter = show("icon/hint")})
      .AddState("HintOnEnter_Rocket", {.seconds = 0.4f,
                                       .pose = dive,
                                       .events = {{0.65f, burst}},
                                       .onEnter = show("icon/rocket")});
}

Animator& AddHighlight(Node& body) {
  Node& highlight =
      body.AddChild("Highlight").At(kCentre, kFaceCentre).Sized({160, 150}).SetActive(false);
  kit::Shape(highlight, "shape/frame", palette::kHoney).Stretch(Insets::All(-5));
  Image& target = *kit::Icon(highlight, "icon/bullseye", 100);
  // Poses the bullseye alone, not the frame. Picked starts at full alpha, up from the 0.45 of
  // Selection_Enter, and fades to 0.
  const auto pose = [&target](float scale, float alpha) {
    target.node().SetScale(scale);
    target.SetAlpha(alpha);
  };
  return highlight.Add<Animator>()
      .AddState("Selection_Enter",
                {.seconds = 0.3f, .pose = [pose](float t) { pose(ease::Spring(t), 0.45f); }})
      .AddState("Picked",
                {.seconds = 0.4f, .pose = [pose](float t) { pose(1 + ease::Out(t), 1 - t); }})
      .AddTransition("Selection_Enter", "Picked", "bullseye", true);
}

}  // namespace

UILetter& BuildCell(Node& parent) {
  Node& root = parent.AddChild("Cell").Sized({kCellSize, kCellSize});
  auto& cell = root.Add<UILetter>();
  cell.layoutElement = root.Add<LayoutElement>().SetPreferred(root.Size());

  // The animator scales the body, not the face, whose scale belongs to the fitting to the root.
  Node& body = AddScaledFace(root).AddChild("Body").Stretch();
  cell.TemplateAnimator = AddBodyAnimator(body);
  kit::Shape(body, "shape/tile", palette::kInk.WithAlpha(0.18f)).Stretch({-2, 6, -2, -8});
  cell.myImage = kit::Shape(body, "shape/tile", palette::kCream);
  cell.myImage->SetHitTarget(true);
  cell.CoinObj = kit::Icon(body, "icon/coin", 104).At(kCentre, kFaceCentre).Hidden();
  kit::PopIn(*cell.CoinObj);
  cell.myText = AddLetter(body);
  cell.LetterAnimator = AddLetterAnimator(cell.myText->node());

  // Must exist before the marker, whose burst refers to it. The burst runs later, so the particle
  // system can be set afterwards.
  auto& inner = body.Add<InnerLetter>();
  inner.uiLetter = cell;
  cell.hintImage = AddHintMarker(body, inner);
  cell.SelectionHightlight = AddHighlight(body);
  inner.myParticleSystem = kit::Sparkles(body, 0, 170).Hidden();
  inner.myParticleSystem->settings.playOnEnable = false;
  return cell;
}

KeyParticle& BuildFlyingLetter(Node& parent) {
  Node& root = parent.AddChild("FlyingLetter").Sized({kFlyingSize, kFlyingSize});
  auto& particle = root.Add<KeyParticle>();
  particle.myCG = root.Add<CanvasGroup>();
  Node& face = AddScaledFace(root);
  particle.myImage = kit::Shape(face, "shape/tile", kWhite);
  particle.myText = AddLetter(face);
  return particle;
}

}  // namespace quillet
