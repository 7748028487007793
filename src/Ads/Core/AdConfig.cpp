#include "Ads/Core/AdConfig.h"

namespace quillet {

void AdConfig::Merge(const AdConfig* remote) {
  if (!remote || remote->Alias != Alias) return;
  if (remote->AdType != Ad_Type::Undefined && remote->AdType != AdType) return;

  // An entry that leaves a member out has its placeholder there.
  const AdConfig unset;
  const auto take = [&](std::string AdConfig::*field) {
    if (remote->*field != unset.*field) this->*field = remote->*field;
  };
  take(&AdConfig::Placement);
  if (!remote->AdUnitID_Android.empty()) take(&AdConfig::AdUnitID_Android);
  take(&AdConfig::AdUnitID_IOS);
}

}  // namespace quillet
