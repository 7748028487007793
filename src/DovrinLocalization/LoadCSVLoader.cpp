/*
 * Builds translation tables from bundled CSV files, remote rows or a download, and writes them
 * back as CSV. Each reader turns the header into a list of languages, then matches every row's
 * cells to that list by position. Resource loads wait a frame, and the last one to finish destroys
 * the loader's node. Texts carry their commas as semicolons, because the comma always separates
 * cells.
 */
#include "DovrinLocalization/LoadCSVLoader.h"

#include "DovrinLocalization/Localization.h"
#include "DovrinLocalization/LocalizationPrefs.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"

namespace quillet {
namespace {

using Row = TranslationTable::Row;

// The last of these that is present names the header.
constexpr const char* kHeaderNames[] = {"Key", "key", "KEY", "KEYS", "keys", "Keys"};
constexpr char kUserAgent[] =
    "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/55.0.2883.87 Safari/537.36";

std::vector<std::string> Cells(std::string_view line) {
  // Quotes get no special treatment, so a comma inside them splits the cell too.
  return Strings::Split(Strings::Trim(line), ",");
}

// Sees only the columns already read, so their order matters. With columns FR, EN, DE and cells
// "Salut,Hello,", German gets "Hello". An empty first cell has nothing to borrow and stays empty.
std::string TextForEmptyCell(const Row& soFar) {
  if (const std::string* english = soFar.Find(Language::English)) return *english;
  return soFar.texts.empty() ? "" : soFar.texts.front().second;
}

void AddRow(TranslationTable& table, std::string key, std::span<const Language> columns,
            std::span<const std::string> cells) {
  Row row{std::move(key)};
  for (size_t i = 0; i < columns.size(); ++i) {
    // Skipping an unknown or repeated language still advances the index, so later cells keep their
    // columns. The first column of a repeated language wins.
    if (columns[i] == Language::Unknown || row.Find(columns[i])) continue;
    // A row shorter than the header counts its missing cells as empty.
    const bool empty = i >= cells.size() || cells[i].empty();
    row.texts.emplace_back(columns[i],
                           empty ? TextForEmptyCell(row) : Strings::Replace(cells[i], ";", ","));
  }
  if (!row.key.empty() && !row.texts.empty()) table.Set(std::move(row));
}

std::string CsvLine(const Row& row, std::span<const Language> languages) {
  std::string line = row.key;
  std::string first;
  for (const Language language : languages) {
    // The comma is written before any skip, which keeps later cells in place. A text equal to the
    // first one is left blank: Hello, Hello, Hallo becomes "key,Hello,,Hallo".
    line += ',';
    const std::string* text = row.Find(language);
    if (!text || *text == first) continue;
    if (first.empty()) first = *text;
    line += Strings::Replace(*text, ",", ";");
  }
  return line + '\n';
}

// A failed request and a reply without languages both log and give nullopt, so the caller is
// answered either way.
LoadCSVLoader::Table ReadDownload(const HttpResponse& response) {
  if (!response.Succeeded()) {
    const std::string reason =
        response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
    Trace::LogError_NoReport("Remote_Loc: failed to download\n" + reason);
    return std::nullopt;
  }
  std::string_view csv = Strings::Trim(response.body);
  // Removes one pair of quotes around the whole body. The size test keeps a lone quote from
  // counting as both ends.
  if (csv.size() > 1 && csv.starts_with('"') && csv.ends_with('"')) {
    csv = csv.substr(1, csv.size() - 2);
  }
  TranslationTable table = LoadCSVLoader::CalculateDictAndLanguages(csv);
  if (!table.AvalaibleLanguages().empty()) return table;
  Trace::LogError_NoReport("Remote_Loc: failed to parse\nThe header names no language.");
  return std::nullopt;
}

}  // namespace

void LoadCSVLoader::LoadCSV(std::string name, std::function<void(Table)> callback) {
  // The lambda holds copies, since it runs a frame later, when the caller's arguments may be gone.
  StartRoutine(Run([name, callback] { callback(ReadResource(name)); }));
}

void LoadCSVLoader::LoadPrefs(std::string name,
                              std::function<void(std::shared_ptr<LocalizationPrefs>)> callback) {
  StartRoutine(Run([name, callback] { callback(Resources::Load<LocalizationPrefs>(name)); }));
}

Routine LoadCSVLoader::Run(Action load) {
  ++pendingLoads_;
  co_await NextFrame();
  load();
  // Of two loads started together, the first leaves the count at 1 and the second destroys the
  // node. The loader is finished after that.
  if (--pendingLoads_ == 0) node().Destroy();
}

LoadCSVLoader::Table LoadCSVLoader::ReadResource(std::string_view name) {
  const auto csv = Resources::ReadFile("tables/" + std::string(name) + ".csv");
  // A missing file gives nullopt rather than an empty table.
  return csv ? Table(CalculateDictAndLanguages(*csv)) : std::nullopt;
}

TranslationTable LoadCSVLoader::CalculateDictAndLanguages(std::string_view csv) {
  const std::vector<std::string> lines = Strings::Split(csv, "\n");
  // The first cell of each line is the key, so it is dropped from header and rows alike.
  // "Key,EN,FR" over "hi,Hello,Salut" pairs EN with "Hello".
  const std::vector<Language> columns = GetLanguages(Cells(lines.front()), /*skipFirst=*/true);
  TranslationTable table;
  table.AddLanguages(columns);
  for (const std::string& line : std::span(lines).subspan(1)) {
    const std::vector<std::string> cells = Cells(line);
    AddRow(table, cells.front(), columns, std::span(cells).subspan(1));
  }
  return table;
}

TranslationTable LoadCSVLoader::CalculateDictAndLanguages(const RemoteRows& rows) {
  std::string_view header;
  for (const char* name : kHeaderNames) {
    if (const std::string* value = rows.Find(name)) header = *value;
  }
  // Here the key stands outside the value, so "EN,FR" has no cell to skip.
  const std::vector<Language> columns = GetLanguages(Cells(header), /*skipFirst=*/false);
  TranslationTable table;
  table.AddLanguages(columns);
  for (const auto& [key, value] : rows) {
    // The header row is recognized by its content, whichever spelling its key has.
    if (!value.empty() && value != header) AddRow(table, key, columns, Cells(value));
  }
  return table;
}

std::vector<Language> LoadCSVLoader::GetLanguages(std::span<const std::string> header,
                                                  bool skipFirst) {
  std::vector<Language> languages;
  for (size_t i = skipFirst ? 1 : 0; i < header.size(); ++i) {
    // Unrecognized names stay in the list as Unknown, because dropping them would shift every
    // later column.
    languages.push_back(Localization::StringToLanguage(header[i]));
  }
  return languages;
}

void LoadCSVLoader::WriteCSV(const std::string& path, const TranslationTable& table) {
  std::string csv = "Key";
  for (const Language language : table.AvalaibleLanguages()) {
    csv += ',' + Localization::LanguageShortCodes(language).front();
  }
  csv += '\n';
  for (const Row& row : table.Rows()) {
    // Rows without a key are left out, as AddRow does when reading.
    if (!row.key.empty()) csv += CsvLine(row, table.AvalaibleLanguages());
  }
  Service<Files>().Write(path, csv);
}

void LoadCSVLoader::GetGoogleDriveData(const std::string& url,
                                       std::function<void(Table)> callback) {
  // With an empty url nothing is sent and the callback never runs.
  if (url.empty()) return;
  Service<Http>().Send(
      {.url = url, .headers = {{"User-Agent", kUserAgent}}},
      [callback](const HttpResponse& response) { callback(ReadDownload(response)); });
}

}  // namespace quillet
