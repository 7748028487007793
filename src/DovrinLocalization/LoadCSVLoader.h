#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "DovrinLocalization/TranslationTable.h"
#include "foundation/persistence/SerializableDictionary.h"
#include "platform/engine/Component.h"

namespace quillet {

struct LocalizationPrefs;

// Reads and writes translation tables. Their CSV has no quoting: a comma in a text is written as a
// semicolon, and an empty cell repeats the row's English, or else its first, text.
//
// As a component it runs the loads that take a frame, and destroys its node after the last of them.
class LoadCSVLoader : public Component {
 public:
  using Table = std::optional<TranslationTable>;
  using RemoteRows = SerializableDictionary<std::string, std::string>;

  void LoadCSV(std::string name, std::function<void(Table)> callback);
  void LoadPrefs(std::string name,
                 std::function<void(std::shared_ptr<LocalizationPrefs>)> callback);

  static Table ReadResource(std::string_view name);  // "tables/<name>.csv"
  static TranslationTable CalculateDictAndLanguages(std::string_view csv);
  // One row, named "Key" or the like, is the header. No row has a key column.
  static TranslationTable CalculateDictAndLanguages(const RemoteRows& rows);
  // One for each cell, so that the columns stay in line: `Unknown` where a cell names none.
  static std::vector<Language> GetLanguages(std::span<const std::string> header, bool skipFirst);

  static void WriteCSV(const std::string& path, const TranslationTable& table);
  // Fetches a table, and answers none on failure. An empty address is never answered.
  static void GetGoogleDriveData(const std::string& url, std::function<void(Table)> callback);

 private:
  Routine Run(Action load);

  int pendingLoads_ = 0;
};

}  // namespace quillet
