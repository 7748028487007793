#pragma once

#include <string>

#include "foundation/persistence/SerializableDictionary.h"

namespace quillet {

// An amount for each currency key, such as "Money" or "Hint".
using SerializedCurrencyDictionary = SerializableDictionary<std::string, int>;

}  // namespace quillet
