#pragma once

#include <string>

#include "foundation/persistence/SerializableDictionary.h"

namespace quillet {

// How often each counted event has happened, such as "SessionAmount".
using SerializedAmountOfAnalyticDictionary = SerializableDictionary<std::string, int>;

}  // namespace quillet
