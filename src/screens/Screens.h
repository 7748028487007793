#pragma once

namespace quillet {

// Makes every scene and every named template known to the engine.
void RegisterScreens();

}  // namespace quillet
