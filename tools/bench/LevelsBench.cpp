/*
 * Times two parts of preparing a level: reading the first puzzle of a language, and laying out the
 * words of 4,000 levels. The first starts from a new engine and database in every pass. The second
 * prepares its words beforehand, so that only the layout is timed.
 */
#include <benchmark/benchmark.h>

#include "bench/Meter.h"
#include "game/ScriptableBBDD/DBReader.h"
#include "game/ScriptableBBDD/ScriptableBBDD.h"
#include "game/generator/CrosserManager.h"
#include "game/level/LevelSession.h"
#include "platform/desktop/AssetFolders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

namespace quillet {
namespace {

constexpr const char* kLanguages[] = {"EN", "ES", "FR", "DE"};
constexpr int kLevels = 1000;

void LoadDatabase() {
  Resources::SetFolders(FindAssetFolders());
  BBDDManager::Use(Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
}

// The first level of a run also reads its language's files.
void LoadLanguage(benchmark::State& state, const char* language) {
  for (auto _ : state) {
    Engine engine;
    LoadDatabase();
    benchmark::DoNotOptimize(DBReader::GetPuzzleParameters(1, language));
  }
}
BENCHMARK_CAPTURE(LoadLanguage, Spanish, "ES")->Unit(benchmark::kMillisecond);

void GenerateEveryLevel(benchmark::State& state) {
  Engine engine;
  LoadDatabase();
  std::vector<std::vector<WordData>> levels;
  for (const char* language : kLanguages) {
    for (int id = 1; id <= kLevels; ++id) {
      // A level without parameters makes value() throw, so a gap in the database stops the
      // benchmark instead of shrinking the sample.
      const LevelParameters puzzle = DBReader::GetPuzzleParameters(id, language).value();
      levels.push_back(LevelSession::CreateWords(puzzle));
    }
  }

  std::vector<double> times;
  for (auto _ : state) {
    for (const std::vector<WordData>& words : levels) {
      // Each layout is timed alone for the spread, while the benchmark's own time for one pass
      // covers all the levels.
      const double start = ProcessorMilliseconds();
      benchmark::DoNotOptimize(Tarnwick::CrossAlgorithm::CrosserManager::DO(words));
      times.push_back(ProcessorMilliseconds() - start);
    }
  }
  ReportSpread(state, times);
}
BENCHMARK(GenerateEveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
