#include "screens/level/Wheel.h"

#include "game/level/wheel/GameLineController.h"
#include "game/level/wheel/LetterControlManager.h"
#include "game/level/wheel/PreviewController.h"
#include "menus/capture/VideoPlayers.h"
#include "platform/ui/Polyline.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

// With seven letters of this size on this ring, a straight stroke between two touches no third.
constexpr float kLetterShare = 0.225f;
constexpr float kRingRadius = 0.73f;
constexpr float kGrowthForFewerLetters = 0.15f;

Node& AddRoundHitArea(Node& parent) {
  const auto area = kit::Shape(parent, "", kClear).Named("HitArea");
  area->SetHitTarget(true);
  area->roundHitArea = true;
  return area;
}

Animator& AddSelectAnimator(Node& disc) {
  const auto grow = [&disc](float t) { disc.SetScale(Lerp(0.6f, 1.04f, ease::Spring(t))); };
  const auto shrink = [&disc](float t) { disc.SetScale(1 - ease::Out(t)); };
  return disc.Add<Animator>()
      .AddState("Idle", {.pose = [&disc](float) { disc.SetScale(0); }})
      .AddState("Select", {.seconds = 0.16f, .pose = grow})
      .AddState("Release", {.seconds = 0.12f, .pose = shrink})
      .AddTransition("Idle", "Select", "select", true)
      .AddTransition("Select", "Release", "select", false)
      .AddTransition("Release", "Select", "select", true);
}

void AddRotator(SingleLetter& letter) {
  Node& rotator = letter.node().AddChild("Rotator").Stretch();
  AddRoundHitArea(rotator).Span({0.2f, 0.1f}, {1, 0.9f});
  letter.Rotator = rotator;
  letter.RotatorCG = rotator.Add<CanvasGroup>();
  auto& forwarder = rotator.Add<RotatorForwarder>();
  forwarder.myLetter = letter;
  forwarder.Down = forwarder.Enter = true;
}

template <class Letter>
SingleLetter& BuildLetter(Node& parent) {
  Node& root = parent.AddChild("Letter");
  auto& letter = root.Add<Letter>();
  letter.myCG = root.Add<CanvasGroup>();
  letter.RadialPointerEnterOffset = 2;
  letter.myImage = kit::Shape(root, "shape/circle_small", kWhite);
  letter.CoverAnimator = AddSelectAnimator(letter.myImage->node());
  const auto text = kit::Label(root, "", 116).Stretch(Insets::All(-20));
  text->Format_alias = "heavy";
  letter.myText = text;
  AddRoundHitArea(root);
  AddRotator(letter);
  return letter;
}

UIRadialLayout& AddRing(Node& wheel) {
  Node& ring = wheel.AddChild("Letters").Stretch(Insets::All(12));
  auto& layout = ring.Add<UIRadialLayout>();
  // Turned, so that the first letter is at the top; each letter is turned back.
  ring.SetRotation(90);
  layout.startElementAngle = -90;
  layout.clockwise = true;
  layout.RadiusRelative = UIRadialLayout_RelativeRadiosToParent::RelativeToWidth;
  layout.relativeRadiusFactor = kRingRadius;
  layout.childWidthRelativeToParent = layout.childHeightRelativeToParent = true;
  layout.childWidthRelativeFactor = layout.childHeightRelativeFactor = kLetterShare;
  layout.ChildCountFactor_Width = layout.ChildCountFactor_Height = kGrowthForFewerLetters;
  return layout;
}

void AddTraceLine(Node& wheel) {
  Node& node = wheel.AddChild("Line");
  auto& line = node.Add<Polyline>();
  line.SetBrush(Sprites::Find("shape/circle_small"));
  line.SetWidth(26);
  auto& controller = node.Add<GameLineController>();
  controller.myRenderer = line;
  controller.resolution = 6;
}

// A refused word turns coral and shakes for most of its reaction, so that it is still plain to see
// once the finger has left the wheel.
float RefusalSwing(float t) {
  const float shaking = ease::Within(t, 0, 0.8f);
  return 30 * std::sin(8 * kPi * shaking) * (1 - shaking * shaking);
}

Animator& AddPreviewAnimator(Node& box, CanvasGroup& group, Image& pill) {
  const auto pose = [&box, &group](float x, float scale, float alpha) {
    box.SetAnchoredPosition({x, 0});
    box.SetScale(scale);
    group.SetAlpha(alpha);
  };
  const auto grow = [pose](float t) { pose(0, Lerp(0.92f, 1.f, ease::Spring(t)), 1); };
  // A found word's tiles stand on its letters, on a pill of their own that goes with the last of
  // them. The preview goes in the frame that they come: seen under them, its larger letters read
  // as a second copy of the word; fading, it would show through as each leaves.
  const auto cheer = [pose](float) { pose(0, 1, 0); };
  const auto refuse = [pose, &pill](float t) {
    pill.SetColor(palette::kCoral);
    pose(RefusalSwing(t), 1, 1 - ease::Within(t, 0.85f, 1));
  };
  return box.Add<Animator>()
      .AddState("Normal", {.seconds = 0.14f, .pose = grow})
      .AddState("OnCorrectAnim", {.seconds = 0.4f, .pose = cheer})
      .AddState("OnWrongAnim", {.seconds = 0.7f, .pose = refuse});
}

void AddPreview(const LevelFrame& frame) {
  auto& preview = frame.preview.Add<PreviewController>();
  Node& motion = frame.preview.AddChild("Motion");
  Node& box = motion.AddChild("Preview").Sized({0, 98});
  auto& row = box.Add<LinearLayout>(kHorizontal);
  row.padding = {44, 0, 44, 0};
  row.controlWidth = true;
  box.Add<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::kPreferred;
  preview.myImage = kit::Shape(box, "shape/pill", kWhite);
  preview.myImage->node().Add<LayoutElement>().SetIgnored(true);
  preview.PreviewText = kit::Label(box, "", 66, kWhite);
  preview.PreviewText->Set(&TextStyle::letterSpacing, 0.1f).Set(&TextStyle::wraps, false);

  preview.PreviewGO = box;
  preview.myAnim = AddPreviewAnimator(motion, motion.Add<CanvasGroup>(), *preview.myImage);
  preview._targetTransform = frame.hiddenWords;
}

}  // namespace

LetterControlManager& BuildWheel(const LevelFrame& frame) {
  Node& root = frame.wheel.AddChild("Wheel").Stretch();
  auto& wheel = root.Add<LetterControlManager>();
  kit::Shape(root, "shape/circle", palette::kInk.WithAlpha(0.2f)).Stretch({-2, 8, -2, -12});
  wheel.myImage = kit::Shape(root, "shape/circle", palette::kCream);
  kit::Shape(root, "shape/ring_thin", palette::kSand).Stretch(Insets::All(10));
  AddTraceLine(root);
  wheel.RadialLayout = AddRing(root);
  wheel.LetterPool.original = BuildLetter<SingleLetter>;
  wheel.LetterPool.parent = wheel.RadialLayout->node();
  // Unseen on their way out, where they would read as a jumble or as words of their own: they
  // turn as they spread, so only at the very end does each stand near its own place.
  wheel.AlphaDropOff_Shuffle = {{0, 0}, {0.95f, 0}, {1, 1}};
  wheel.anim_duration = 0.3f;

  kit::RoundButton(frame.shuffle, "Shuffle", "glyph/shuffle", frame.shuffle.Size().x)
      .OnClick(wheel, &LetterControlManager::ShuffleLetters);
  AddPreview(frame);
  return wheel;
}

void UseRecordingLetters(LetterControlManager& wheel) {
  wheel.LetterPool.original = BuildLetter<SingleLetter_VideoPlayer>;
}

}  // namespace quillet
