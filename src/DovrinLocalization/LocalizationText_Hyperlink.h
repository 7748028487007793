#pragma once

#include <string>
#include <vector>

#include "DovrinLocalization/LocUnderline.h"
#include "DovrinLocalization/LocalizationText.h"
#include "platform/engine/Template.h"

namespace quillet {

struct LinkLine;
struct Sprite;

// A self-translating text in which "<url=address>words</url>" is a coloured, underlined link that
// opens its address. The underlines are its node's children; it destroys any other child.
class LocalizationText_Hyperlink : public LocalizationText {
 public:
  float lineWidth = 1;  // in tenths of the line's height
  const Sprite* lineSprite = nullptr;
  TemplateOf<LocUnderline> UnderlinePrefab = LocUnderline::Build;
  std::string OnClickSound;
  Color linkColor = Color::Hex(0x2a74c0);  // set it before the text

  float usedFontSize() { return GetLayout().fontSize; }
  // Lays the underlines anew at the end of this frame. Building the mesh does so by itself.
  void DoUnderlines();
  void LinkClicked(const std::string& link);

 protected:
  std::string TextToShow() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  // A link's place in the text that is laid out, in code points.
  struct LinkIndexes {
    size_t first = 0;
    size_t end = 0;
    std::string link;
  };

  void UpdateUnderlines();
  void AddUnderline(const LinkLine& line, const std::string& link);

  std::vector<LinkIndexes> underlined;
  RoutineHandle pendingUpdate_;
};

}  // namespace quillet
