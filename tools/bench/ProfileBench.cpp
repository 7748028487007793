#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/persistence/Profile.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Service.h"

namespace quillet {

namespace {

// An engine whose data folder holds a profile with a long history. Writes are not flushed.
class LongProfile {
 public:
  explicit LongProfile(int levels) {
    std::filesystem::create_directories(folder_);
    ProvideService<Clock>(std::make_shared<SystemClock>());
    ProvideService<Files>(std::make_shared<DiskFiles>(folder_, /*flush=*/false));
    const PuzzleParameters puzzle{1, {"PLANET", "PLANE", "PLANT", "PANEL", "LEAP", "TALE", "PEN"}};
    for (int id = 1; id <= levels; ++id) {
      profile->LevelHistory().emplace_back(1, LevelParameters({.ID = id}, puzzle), id, 0);
    }
    profile->Save();
  }
  ~LongProfile() { std::filesystem::remove_all(folder_); }

  const std::shared_ptr<Profile> profile = std::make_shared<Profile>();

 private:
  Engine engine_;
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("quillet-bench-" + std::to_string(getpid()));
};

void ProfileSave(benchmark::State& state) {
  const LongProfile saved(state.range());
  for (auto _ : state) saved.profile->Save();
}
BENCHMARK(ProfileSave)->Arg(2000)->Unit(benchmark::kMillisecond);

void ProfileLoad(benchmark::State& state) {
  const LongProfile saved(state.range());
  for (auto _ : state) {
    if (std::ssize(std::make_shared<Profile>()->Load()->LevelHistory()) != state.range()) {
      state.SkipWithError("The history did not come back");
      break;
    }
  }
}
BENCHMARK(ProfileLoad)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace quillet
