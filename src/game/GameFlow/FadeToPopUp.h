#pragma once

#include <string>

namespace quillet {

// Fades the scene out and then shows the named popup, which counts as open from now on.
void FadeToPopUp(std::string name);

}  // namespace quillet
