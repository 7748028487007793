/*
 * Lets a check run only while none of the checks it avoids has happened.
 */
#include "game/level/CheckList.h"

#include <algorithm>

namespace quillet {

bool GCCheckListItem::PassCheckOthers(const GCCheckList& list) const {
  // A name not in the list, or not yet checked, blocks nothing, so an avoided check must come
  // earlier.
  const auto hasHappened = [&list](const std::string& name) {
    const auto other = std::ranges::find(list, name, &GCCheckListItem::Name);
    return other != list.end() && other->Checked && other->Happened;
  };
  return std::ranges::none_of(AvoidOtherChecks, hasHappened);
}

}  // namespace quillet
