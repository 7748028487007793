#pragma once

#include "platform/ui/Graphic.h"

namespace quillet {

// A gradient that UIGradient_Anim can move. The setters only store: the graphic shows the change
// when its mesh is next built.
class IUI_GrandientAnimable {
 public:
  virtual float Offset() const = 0;
  virtual void SetOffset(float offset) = 0;
  virtual float Angle() const = 0;  // degrees
  virtual void SetAngle(float degrees) = 0;

 protected:
  ~IUI_GrandientAnimable() = default;
};

class IUI_GrandientAnimable_HasColors {
 public:
  virtual Color Color1() const = 0;
  virtual void SetColor1(Color color) = 0;
  virtual Color Color2() const = 0;
  virtual void SetColor2(Color color) = 0;

 protected:
  ~IUI_GrandientAnimable_HasColors() = default;
};

// Recolours the vertices of the graphic on its node: the second colour on the offset line, blending
// to the first one rectangle away on either side. At angle 0 and offset 0 that line is the bottom.
class UIGradient : public MeshModifier,
                   public IUI_GrandientAnimable,
                   public IUI_GrandientAnimable_HasColors {
 public:
  Color m_color1;
  Color m_color2;
  float m_angle = 0;
  bool m_ignoreRatio = true;  // false corrects the direction for the shape of the rectangle
  float m_offset = 0;
  bool Multiply = true;  // false replaces the graphic's colours

  void ModifyMesh(Mesh& mesh) override;

  float Offset() const override { return m_offset; }
  void SetOffset(float offset) override { m_offset = offset; }
  float Angle() const override { return m_angle; }
  void SetAngle(float degrees) override { m_angle = degrees; }
  Color Color1() const override { return m_color1; }
  void SetColor1(Color color) override { m_color1 = color; }
  Color Color2() const override { return m_color2; }
  void SetColor2(Color color) override { m_color2 = color; }
};

}  // namespace quillet
