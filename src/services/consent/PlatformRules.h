#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/Corvel/OstrelInitParameters.h"
#include "services/consent/OstrelUMPData.h"

// The rules that the consent platform decides in the game's stead.
namespace quillet::OstrelCMP {

struct PlatformVerdict {
  bool applied = false;  // one of the rules holds
  bool isEU = false;     // and it stands for the GDPR
  bool wasPopUp = false;
  OstrelUMPData data;
  std::string error;
};

// Runs the platform once for each such rule, until one applies. Its progress goes to `parameters`,
// which may be empty. For the settings, it opens the platform's privacy options instead.
void PassCMPControlToGoogle(std::function<void(const PlatformVerdict&)> callback,
                            const OstrelInitParameters& parameters, bool runForSettings);

}  // namespace quillet::OstrelCMP
