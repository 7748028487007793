/*
 * Counts down the extras' answers for one unit and runs the callback on the last, if the unit
 * still exists.
 */
#include "Ads/Core/AdMediationExtraManager.h"

#include "Ads/Core/Ad_Video.h"

namespace quillet {

void AdMediationExtraManager::Call(Extras extras, Ad_Video& unit, Action callback) {
  if (extras.empty()) return CallOnce(callback);
  // Set to the full count before any extra runs, since one may answer at once.
  const auto pending = std::make_shared<size_t>(extras.size());
  const Action done = [pending, unit = Ref(unit), callback] {
    if (--*pending == 0 && unit && callback) callback();
  };
  for (const ExtraDelegate& extra : extras) extra(unit, done);
}

}  // namespace quillet
