#pragma once

#include <string_view>

#include "driver/Driver.h"
#include "platform/engine/Json.h"

namespace quillet {

// Carries out one line of a script. Answers {"ok": true, ...} or {"ok": false, "error": "..."}.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace quillet
