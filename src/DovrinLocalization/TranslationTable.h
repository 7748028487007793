#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DovrinLocalization/Language.h"

namespace quillet {

// Texts by key and language. Rows, and the texts of a row, keep the order in which they came.
class TranslationTable {
 public:
  struct Row {
    std::string key;
    std::vector<std::pair<Language, std::string>> texts;

    const std::string* Find(Language language) const;
    bool operator==(const Row&) const = default;
  };

  const std::vector<Language>& AvalaibleLanguages() const { return languages_; }
  void AddLanguages(std::span<const Language> languages);  // those it lacks, `Unknown` aside

  const std::vector<Row>& Rows() const { return rows_; }
  const Row* Find(std::string_view key) const;
  void Set(Row row);  // a key that is there keeps its place

  // Adds the languages and the whole rows that this table lacks.
  void Merge(const TranslationTable& other);

 private:
  std::vector<Language> languages_;
  std::vector<Row> rows_;
  std::map<std::string, size_t, std::less<>> places_;
};

}  // namespace quillet
