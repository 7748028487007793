#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/persistence/SerializableDictionary.h"

namespace quillet {

// A cell of the defaults table: an integer when it reads as one, and otherwise its text.
struct DefaultValue {
  std::string text;
  bool isInteger = false;

  static DefaultValue FromCell(std::string cell);
  bool operator==(const DefaultValue&) const = default;
};

// The reading of the CSV table that holds a default for each remote key: a header line, then a key
// and a value on each line.
namespace DefaultsTable {

using Values = SerializableDictionary<std::string, DefaultValue>;
using Rows = SerializableDictionary<std::string, std::vector<DefaultValue>>;

// Each key with its value, and its second value if it has one. Nothing when a key comes twice.
std::optional<Rows> Read(std::string_view csv);

// Splits a line at the commas outside quotes. Inside quotes a doubled quote stands for one.
std::vector<std::string> specialSeparatorForQuotationMarksValues(std::string_view line);

}  // namespace DefaultsTable

}  // namespace quillet
