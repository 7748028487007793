#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Json.h"

// The shipped files that the trials start from. Neither needs a running game.
namespace quillet::trials {

std::string ShippedFile(std::string_view name);
Json ShippedRemoteValues();  // each key with its default text

}  // namespace quillet::trials
