#pragma once

#include <string>
#include <vector>

#include "platform/engine/Signal.h"
#include "platform/engine/Template.h"

namespace quillet {

class ScrollView;
class Text;

// A choice of one text from a list that opens on demand. Its template binds a button to Toggle.
class DropDown : public Component {
 public:
  Ref<Text> caption;
  Ref<Node> list;  // inactive while closed
  Ref<ScrollView> scroll;
  // Adds one entry to the scroll view's content. A tap on it must call `choose`.
  std::function<Node&(Node& parent, const std::string& text, Action choose)> entry;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options, size_t selected);
  size_t Selected() const { return selected_; }
  void Select(size_t index);  // and closes the list
  void Toggle();

 private:
  void Open();

  std::vector<std::string> options_;
  size_t selected_ = 0;
};

}  // namespace quillet
