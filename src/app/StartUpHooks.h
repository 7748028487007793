#pragma once

namespace quillet {

// Registers every module with its loader. Runs once, before the first scene.
void RunStartUpHooks();

}  // namespace quillet
