#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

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

double ProcessorMilliseconds() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }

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
      const LevelParameters puzzle = DBReader::GetPuzzleParameters(id, language).value();
      levels.push_back(LevelSession::CreateWords(puzzle));
    }
  }

  std::vector<double> times;
  for (auto _ : state) {
    for (const std::vector<WordData>& words : levels) {
      const double start = ProcessorMilliseconds();
      benchmark::DoNotOptimize(Tarnwick::CrossAlgorithm::CrosserManager::DO(words));
      times.push_back(ProcessorMilliseconds() - start);
    }
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["worst_ms"] = times.back();
}
BENCHMARK(GenerateEveryLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
