#pragma once

#include <string>

namespace quillet::CrashlyticsNameIDGenerator {

// A name for a player that a person can read out, such as "Tiny_Gold_Panda_8e2f1c07a3b5d00".
std::string GenerateID();

}  // namespace quillet::CrashlyticsNameIDGenerator
