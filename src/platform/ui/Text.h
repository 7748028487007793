#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Typesetter.h"

namespace quillet {

// A text in its node's rectangle, drawn as sharp as the window allows. What does not fit spills
// over; a style with a least size shrinks first.
class Text : public Graphic, public LayoutSource {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  std::string VisibleText();  // without tags

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  // One field of the style: text.Set(&TextStyle::outlineColor, palette::kInk).
  template <class T>
  Text& Set(T TextStyle::*field, std::type_identity_t<T> value) {
    TextStyle style = style_;
    style.*field = value;
    SetStyle(style);
    return *this;
  }

  // Each character's and line's place, for the present text and rectangle.
  const TextLayout& GetLayout();
  LayoutSizes Measure(Axis axis) override;

 protected:
  // What is really laid out. A subclass may rewrite the text on its way there.
  virtual std::string TextToShow() { return text_; }
  void BuildMesh(Mesh& mesh) override;
  void PrepareToDraw(float pixelsPerUnit) override;

 private:
  struct Pass {
    Vec2 offset;
    float outline = 0;
    std::optional<Color> color;  // instead of the characters' own
  };

  void Reshape();
  void EnsureShaped();
  void AddGlyphs(Mesh& mesh, const Pass& pass) const;

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  std::optional<Rect> arrangedIn_;
  float rasterScale_ = 0;  // pixels to a unit; 0 until the text is first drawn
  bool shaped_ = false;
};

}  // namespace quillet
