#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"

namespace quillet {

// The line under one piece of a link, with the click area that rises from it over the words.
class LocUnderline : public Component {
 public:
  using ClickHandler = std::function<void(const std::string& link)>;

  // The plainest template: nothing but the click area.
  static LocUnderline& Build(Node& parent);

  Ref<Node> buttonRT;
  Ref<Node> debugClickZone;  // shows the click area while a template is being made
  std::string link;
  ClickHandler onClick;

  void Initialize(std::string address, ClickHandler handler, float height);
  void click();
};

}  // namespace quillet
