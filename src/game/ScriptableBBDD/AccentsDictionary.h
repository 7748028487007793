#pragma once

#include <optional>
#include <string>

#include "foundation/persistence/SerializableDictionary.h"
#include "platform/engine/PerRun.h"

namespace quillet {

// From one character to its replacement.
using SerializableAccentsDictionary = SerializableDictionary<std::string, std::string>;

struct AccentsSettings {
  SerializableAccentsDictionary accents;
  QUILLET_RECORD(AccentsSettings, (), accents);
};

// Folds accents away, so that two spellings of a word compare equal.
class AccentsDictionary {
 public:
  static constexpr char pathFromResources[] = "AccentsDictionary";

  static void InitAccents(const AccentsSettings* record);  // without one, nothing is folded
  static std::string CheckAccent(const std::string& character);
  static std::string GetWordWithoutAccents(std::string_view word);

 private:
  static inline PerRun<std::optional<SerializableAccentsDictionary>> _accents;
};

}  // namespace quillet
