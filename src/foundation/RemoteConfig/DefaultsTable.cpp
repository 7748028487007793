/*
 * Turns the CSV text into rows of default values under their keys. Read cuts the text at line
 * breaks before it looks at quotes, so a quoted cell cannot span two lines.
 */
#include "foundation/RemoteConfig/DefaultsTable.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/Strings.h"

namespace quillet {

DefaultValue DefaultValue::FromCell(std::string cell) {
  // A cell that parses is stored as std::to_string writes the number, not as it was typed.
  if (const auto number = Strings::ParseInt(cell)) return {std::to_string(*number), true};
  return {std::move(cell)};
}

namespace DefaultsTable {
namespace {

std::vector<DefaultValue> ValuesOf(const std::vector<std::string>& columns) {
  if (columns.size() < 2) {
    Trace::LogError("RC: Missing columns on RC Defaults Item");
    // The key is still kept, with one empty text value.
    return {DefaultValue{}};
  }
  std::vector values{DefaultValue::FromCell(columns[1])};
  if (columns.size() > 2 && !columns[2].empty())
    values.push_back(DefaultValue::FromCell(columns[2]));
  return values;
}

}  // namespace

std::optional<Rows> Read(std::string_view csv) {
  const std::vector<std::string> lines = Strings::Split(csv, "\n");
  Rows rows;
  // Starts at 1 to skip the header line.
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const auto columns =
        specialSeparatorForQuotationMarksValues(Strings::Replace(lines[i], "\r", ""));
    if (rows.ContainsKey(columns[0])) {
      Trace::LogErrorFormat("RC: The defaults table has the key \"{}\" twice", columns[0]);
      return std::nullopt;
    }
    rows.Add(columns[0], ValuesOf(columns));
  }
  return rows;
}

std::vector<std::string> specialSeparatorForQuotationMarksValues(std::string_view line) {
  std::vector<std::string> columns(1);
  bool quoted = false;
  size_t quotes = 0;  // in a row, since the opening one
  // Settles a run of quotes once its length is known. In "a""b",c the run of two adds one quote
  // mark, the single one closes the cell, and the result is a"b and c.
  const auto endRunOfQuotes = [&] {
    if (quotes == 1) quoted = false;
    columns.back().append(std::exchange(quotes, 0) / 2, '"');
  };
  for (const char c : line) {
    if (c == '"') {
      if (std::exchange(quoted, true)) ++quotes;
      continue;
    }
    endRunOfQuotes();
    if (c == ',' && !quoted) {
      columns.emplace_back();
    } else {
      columns.back() += c;
    }
  }
  // No character follows the last run, so a final cell "a""" would otherwise lose its quote mark.
  endRunOfQuotes();
  return columns;
}

}  // namespace DefaultsTable

}  // namespace quillet
