/*
 * Builds the game's buttons in layers. Pressable makes the root, which takes the touches, and a
 * body inside it, which the press animation moves; Button, RoundButton and Switch draw their looks
 * on that body. The widget's face, icon and label stay null unless a builder sets them. A switch's
 * state lives in its SwitchLook, which a tap does not change by itself.
 */
#include "screens/kit/Buttons.h"

#include "platform/ui/Animator.h"
#include "screens/kit/Ease.h"

namespace quillet::kit {
namespace {

constexpr Vec2 kButtonSize{560, 156};
constexpr float kLowerEdge = 12;
constexpr Vec2 kSwitchSize{168, 96};
constexpr float kKnobTravel = 36;

// TButton plays these at its own speeds, four and two times as fast.
Animator& AddPressAnimator(Node& body) {
  auto& animator = body.Add<Animator>();
  animator.realTime = true;
  // Each pose sets both scale and tilt, so a state that cuts another short also clears what that
  // one left. Pulse and shake both end at scale 1 and tilt 0, the idle pose.
  const auto pose = [&body](float scale, float tilt) {
    body.SetScale(scale);
    body.SetRotation(tilt);
  };
  return animator.AddState("idle", {.pose = [pose](float) { pose(1, 0); }})
      .AddState("pulse", {.seconds = 0.7f,
                          .pose = [pose](float t) { pose(Lerp(0.9f, 1.f, ease::Spring(t)), 0); }})
      .AddState("shake",
                {.seconds = 0.8f, .pose = [pose](float t) { pose(1, 7 * ease::Wobble(t)); }});
}

}  // namespace

// Works only on a widget that has a label, such as Button's, since it moves the label without a
// check. The icon runs from 44 to 136 from the left edge, and the label then starts at 144.
ButtonWidget ButtonWidget::WithIcon(std::string_view sprite) {
  icon = &*Picture(*body, sprite).Span(kBottomLeft, kTopLeft, {44, 26, -136, 26 + kLowerEdge});
  label->node().Stretch({144, 14, 40, 14 + kLowerEdge});
  return *this;
}

ButtonWidget Pressable(Node& parent, std::string name, Vec2 size) {
  Node& root = parent.AddChild(std::move(name)).Sized(size);
  // The hit area stays on the root, so that it keeps its size while the body shrinks or tilts.
  root.Add<HitArea>();
  ButtonWidget button(root, root.Add<TButton>());
  button.body = &root.AddChild("Body").Stretch();
  button->myAnimator = AddPressAnimator(*button.body);
  button->Animate_Disabled = true;
  button->sound_disabled = true;
  return button;
}

ButtonWidget Button(Node& parent, std::string name, std::string text, Color color) {
  ButtonWidget button = Pressable(parent, std::move(name), kButtonSize);
  Node& body = *button.body;
  button.face = &*Shape(body, "shape/button", color);
  Shape(body, "shape/gloss", kWhite.WithAlpha(0.2f)).Span({0, 0.62f}, kTopRight, {34, 10, 34, 0});
  // The larger inset below centres the text on the face above the button's thick lower edge.
  button.label =
      &*Label(body, std::move(text), 58, kWhite).Stretch({40, 14, 40, 14 + kLowerEdge}).Shadowed();

  button->use_Advanced = true;
  button->myImage = button.face;
  button->color_Enabled = color;
  button->color_disabled = palette::kStone;
  return button;
}

ButtonWidget RoundButton(Node& parent, std::string name, std::string_view sprite, float size) {
  ButtonWidget button = Pressable(parent, std::move(name), {size, size});
  const bool glyph = sprite.starts_with("glyph/");
  button.face = &*Shape(*button.body, "shape/disc", palette::kCream);
  button.icon =
      &*Icon(*button.body, sprite, size * (glyph ? 0.58f : 0.72f), glyph ? palette::kInk : kWhite)
            .At(kCentre, {0, size / 42});
  return button;
}

ButtonWidget CloseButton(Node& parent) {
  ButtonWidget button = RoundButton(parent, "Close", "glyph/close");
  button.face->SetColor(palette::kCoral);
  button.icon->SetColor(kWhite);
  return button;
}

ButtonWidget ScrollHint(Node& parent, ScrollView& view, std::string name, std::string_view glyph,
                        Axis axis, float end, float size) {
  constexpr float kGlideSeconds = 0.3f;
  return RoundButton(parent, std::move(name), glyph, size).OnClick(view, [&view, axis, end] {
    // Ends a glide from an earlier click, along with any other routine on the view, so that two do
    // not pull at the position at once.
    view.StopAllRoutines();
    view.StopMovement();
    view.StartRoutine(
        Tween(kGlideSeconds, [&view, axis, from = view.NormalizedPosition(axis), end](float t) {
          view.SetNormalizedPosition(axis, Lerp(from, end, ease::Out(t)));
        }));
  });
}

LabelWidget Badge(Node& parent, Color color) {
  Node& badge = parent.AddChild("Badge").At(kTopRight, {-18, -22}).Sized({62, 62});
  Shape(badge, "shape/circle_small", kWhite);
  Shape(badge, "shape/circle_small", color).Stretch(Insets::All(5));
  const auto number = Label(badge, "", 34, kWhite).Stretch(Insets::All(8));
  // A long number shrinks on its one line instead of breaking into two.
  number->Set(&TextStyle::wraps, false);
  return {badge, *number};
}

LabelWidget PriceTag(Node& parent) {
  Node& tag = parent.AddChild("Price").At(kBottom, {0, -6}).Sized({132, 50});
  Shape(tag, "shape/pill", palette::kInk);
  Icon(tag, "icon/coin", 42).At(kLeft, {26, 0});
  const auto price = Label(tag, "", 33, kWhite).Stretch({48, 0, 12, 0});
  price->Set(&TextStyle::wraps, false);
  return {tag, *price};
}

void SwitchLook::Show(bool on) {
  // Showing the same state again leaves a running slide alone. A new state is stored before the
  // slide starts, so On() gives it at once.
  if (std::exchange(on_, on) == on) return;
  StopAllRoutines();
  const auto slide = [this](float t) { Pose(on_ ? ease::Spring(t) : 1 - ease::Spring(t)); };
  StartRoutine(Tween(0.22f, slide, Time::RealDelta));
}

void SwitchLook::Pose(float position) {
  // Spring overshoots, to about 1.12 on the way on and -0.12 on the way off. The knob may swing
  // past its end, but the colour is held between its two ends.
  const Color color = Lerp(palette::kStone, palette::kLeaf, Clamp01(position));
  track->SetColor(color);
  knob->SetAnchoredPosition({Lerp(-kKnobTravel, kKnobTravel, position), 0});
  mark->SetSprite(Sprites::Find(position > 0.5f ? "glyph/check" : "glyph/close"));
  mark->SetColor(color);
}

ButtonWidget Switch(Node& parent, std::string name) {
  ButtonWidget button = Pressable(parent, std::move(name), kSwitchSize);
  auto& look = button.node().Add<SwitchLook>();
  look.track = button.face = &*Shape(*button.body, "shape/pill", palette::kStone);
  look.knob = Icon(*button.body, "shape/circle_small", 80);
  // The mark is a child of the knob and so travels with it. It starts without a sprite, as Pose
  // picks the check or the cross.
  look.mark = Icon(*look.knob, "", 46);
  return button;
}

}  // namespace quillet::kit
