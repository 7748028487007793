/*
 * Keeps rows in a vector for their order and a map from key to position for lookup. Set alone
 * writes these two, which keeps them in step.
 */
#include "DovrinLocalization/TranslationTable.h"

#include <algorithm>

namespace quillet {

const std::string* TranslationTable::Row::Find(Language language) const {
  for (const auto& [own, text] : texts) {
    if (own == language) return &text;
  }
  return nullptr;
}

void TranslationTable::AddLanguages(std::span<const Language> languages) {
  for (const Language language : languages) {
    if (language == Language::Unknown || std::ranges::count(languages_, language) > 0) continue;
    languages_.push_back(language);
  }
}

const TranslationTable::Row* TranslationTable::Find(std::string_view key) const {
  const auto place = places_.find(key);
  // The pointer holds only until the next Set, which may move or replace the row.
  return place == places_.end() ? nullptr : &rows_[place->second];
}

void TranslationTable::Set(Row row) {
  // The size before the append is the new row's index: a third key gets 2.
  const auto [place, isNew] = places_.try_emplace(row.key, rows_.size());
  (isNew ? rows_.emplace_back() : rows_[place->second]) = std::move(row);
}

void TranslationTable::Merge(const TranslationTable& other) {
  AddLanguages(other.languages_);
  for (const Row& row : other.rows_) {
    // Rows are not mixed: a key that is here keeps its row even if the other has more languages.
    if (!Find(row.key)) Set(row);
  }
}

}  // namespace quillet
