/*
 * Keeps the options and the chosen index, and rebuilds the list's entries each time it opens.
 * Tapping an entry leads back to Select, which updates the caption and closes the list.
 */
#include "platform/ui/DropDown.h"

#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace quillet {

void DropDown::SetOptions(std::vector<std::string> options, size_t selected) {
  options_ = std::move(options);
  Select(selected);
}

void DropDown::Select(size_t index) {
  selected_ = index;
  // An index past the end is kept as the selection but shows an empty caption.
  caption->SetText(index < options_.size() ? options_[index] : "");
  list->SetActive(false);
}

void DropDown::Toggle() {
  if (!list->ActiveSelf()) return Open();
  list->SetActive(false);
}

void DropDown::Open() {
  scroll->content->DestroyChildren();
  for (size_t index = 0; index < options_.size(); ++index) {
    // The index is captured by value, as the entry calls this long after the loop has ended.
    const Action choose = [this, index] { Select(index); };
    Instantiate([&](Node& parent) -> Node& { return entry(parent, options_[index], choose); },
                *scroll->content);
  }
  list->SetActive(true);
  // The new entries get their places before the scroll position is set against them.
  Layout::ForceNow(*scroll->content);
  const float last = static_cast<float>(options_.size()) - 1;
  scroll->SetNormalizedPosition(kVertical, 1 - Progress(static_cast<float>(selected_), last));
}

}  // namespace quillet
