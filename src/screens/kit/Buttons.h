#pragma once

#include "screens/kit/Basics.h"
#include "ui/toolkit/TButton.h"

namespace quillet::kit {

struct ButtonWidget : WidgetBase<ButtonWidget, TButton> {
  using WidgetBase::WidgetBase;

  // At the moment of the click. `function` is a method of `owner`, or a lambda that ends with it.
  template <class Owner, class Function>
  ButtonWidget OnClick(Owner& owner, Function function) {
    (*this)->OnClick_Event_zero.Add(&owner, function);
    return *this;
  }
  template <class Function>
  ButtonWidget OnClick(Function function) {
    (*this)->OnClick_Event_zero.Add(function);
    return *this;
  }
  // Puts a picture to the left of the label: a coin, or the sign of a video.
  ButtonWidget WithIcon(std::string_view sprite);

  Node* body = nullptr;  // what squashes under a press; add decorations here
  Image* face = nullptr;
  Image* icon = nullptr;
  LocalizationText* label = nullptr;
};

// An empty button that presses, shakes and sounds, for a look of the caller's own.
ButtonWidget Pressable(Node& parent, std::string name, Vec2 size);
// A glossy pill, 560 by 156 until it is given a size. It turns grey while it is not interactable.
ButtonWidget Button(Node& parent, std::string name, std::string text, Color color = palette::kLeaf);
// A cream disc. A sprite of "glyph/" is drawn in ink, any other in its own colours.
ButtonWidget RoundButton(Node& parent, std::string name, std::string_view sprite, float size = 112);
ButtonWidget CloseButton(Node& parent);  // named "Close"
// A round button that glides `view` to `end` along `axis`: 0 is its left or lower end, 1 its right
// or upper end. It hints that the list goes on that way; its owner shows it while it does.
ButtonWidget ScrollHint(Node& parent, ScrollView& view, std::string name, std::string_view glyph,
                        Axis axis, float end, float size = 84);

// A number on the upper right of a round button or a slate.
LabelWidget Badge(Node& parent, Color color = palette::kLeaf);
// A price in coins, under a round button.
LabelWidget PriceTag(Node& parent);

// Shows an on or off state by its knob's place, its mark and its colour.
class SwitchLook : public Component {
 public:
  Ref<Image> track;
  Ref<Node> knob;
  Ref<Image> mark;

  bool On() const { return on_; }
  void Show(bool on);
  void OnEnabled() override { Pose(on_ ? 1 : 0); }

 private:
  void Pose(float position);

  bool on_ = false;
};

// The button only reports taps: its owner tells the SwitchLook on its node what to show.
ButtonWidget Switch(Node& parent, std::string name);

}  // namespace quillet::kit
