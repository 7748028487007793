/*
 * Checks how translation tables are read from CSV text, remote rows and downloads, and how they
 * are merged and written. Most results are turned into one line by Describe, so the order of rows
 * and languages counts too. The download test also has to step a frame before its answer comes.
 */
#include "DovrinLocalization/LoadCSVLoader.h"

#include <gmock/gmock.h>

#include "platform/engine/Service.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

using enum Language;
using testing::ElementsAre;
using LoadCSVLoaderTest = EngineTest;

// Such as "a: one|uno; b: two|dos".
std::string Describe(const TranslationTable& table) {
  std::string all;
  for (const auto& row : table.Rows()) {
    all += (all.empty() ? "" : "; ") + row.key + ": ";
    for (const auto& [language, text] : row.texts) all += text + "|";
    all.pop_back();
  }
  return all;
}

TEST_F(LoadCSVLoaderTest, ReadsRowsAndFillsTheirEmptyCells) {
  const std::pair<const char*, const char*> cases[] = {
      {"x,EN,ES\r\na,one; two,uno\r\n\r\n\n,lost,lost", "a: one, two|uno"},
      {"Key,FR,EN,ES\na,un,one\nb,deux,,", "a: un|one|one; b: deux|deux|deux"},
      {"Key,FR,ES,EN\na,un,,one", "a: un|un|one"},
      {"Key,EN\na,1\nb,2\na,3", "a: 3; b: 2"},
      {"Key,EN,Notes,ES,ENG\na,one,a remark,uno,again", "a: one|uno"},
      {"Key,en\na,one", ""},
      {"", ""},
  };
  for (const auto& [csv, expected] : cases) {
    EXPECT_EQ(Describe(LoadCSVLoader::CalculateDictAndLanguages(csv)), expected) << csv;
  }
}

TEST_F(LoadCSVLoaderTest, RemoteRowsReplaceShippedOnesWholeAndComeFirst) {
  TranslationTable table = LoadCSVLoader::CalculateDictAndLanguages(LoadCSVLoader::RemoteRows{
      {"b", "DOS,?,TWO"}, {"Keys", "ES,Notes,EN"}, {"Key", "FR"}, {"empty", ""}});
  // The remote row for b keeps its two languages and gains no French from the shipped row.
  table.Merge(LoadCSVLoader::CalculateDictAndLanguages("Key,EN,FR\na,one,un\nb,two,deux"));
  EXPECT_EQ(Describe(table), "b: DOS|TWO; Key: FR|FR; a: one|un");
  EXPECT_THAT(table.AvalaibleLanguages(), ElementsAre(Spanish, English, French));

  const LoadCSVLoader::RemoteRows headless{{"b", "DOS,TWO"}};
  EXPECT_EQ(Describe(LoadCSVLoader::CalculateDictAndLanguages(headless)), "");
}

TEST_F(LoadCSVLoaderTest, WritesWhatItReads) {
  // Reading turns "; " into ", " and fills empty cells, so writing has to undo both to give back
  // the same text.
  const std::string csv = "Key,EN,ES,DE\na,one; two,uno,\nb,no,,nein\n";
  const std::string path = Service<Files>().DataFolder() + "/table.csv";
  LoadCSVLoader::WriteCSV(path, LoadCSVLoader::CalculateDictAndLanguages(csv));
  EXPECT_EQ(Service<Files>().Read(path), csv);
}

TEST_F(LoadCSVLoaderTest, ADownloadGivesATableOnlyIfItIsOne) {
  struct Server : Http {
    void Send(HttpRequest, std::function<void(const HttpResponse&)> answer) override {
      // Answers from the main thread's queue, so nothing arrives until the test steps a frame.
      PostToMainThread([this, answer] { answer(response); });
    }
    HttpResponse response;
  };
  const auto server = std::make_shared<Server>();
  ProvideService<Http>(server);
  const std::pair<HttpResponse, const char*> cases[] = {
      {{.status = 200, .body = "\"Key,EN\na,one\"\n  "}, "a: one"},
      {{.status = 200, .body = "<html>"}, "none"},
      {{.status = 404, .body = "Key,EN\na,one"}, "none"},
  };
  for (const auto& [response, expected] : cases) {
    server->response = response;
    std::string answer;
    LoadCSVLoader::GetGoogleDriveData(
        "http://127.0.0.1/", [&](auto table) { answer = table ? Describe(*table) : "none"; });
    Frames(1);
    EXPECT_EQ(answer, expected);
  }
}

}  // namespace
}  // namespace quillet
