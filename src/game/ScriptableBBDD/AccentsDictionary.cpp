/*
 * Folds a word one character at a time through a table that the first lookup loads, unless
 * InitAccents has set it before.
 */
#include "game/ScriptableBBDD/AccentsDictionary.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Unicode.h"

namespace quillet {

void AccentsDictionary::InitAccents(const AccentsSettings* record) {
  // An empty table still counts as set, so a missing record is not looked for again.
  _accents = record ? record->accents : SerializableAccentsDictionary();
}

std::string AccentsDictionary::CheckAccent(const std::string& character) {
  if (!*_accents) InitAccents(Resources::Load<AccentsSettings>(pathFromResources).get());
  return (*_accents)->ValueOr(character, character);
}

std::string AccentsDictionary::GetWordWithoutAccents(std::string_view word) {
  std::string folded;
  for (const std::string& character : Unicode::Characters(word)) folded += CheckAccent(character);
  return folded;
}

}  // namespace quillet
