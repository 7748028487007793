#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "bench/Meter.h"
#include "driver/Autoplayer.h"
#include "driver/GameProbe.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/FileWriter.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"

namespace quillet {
namespace {

constexpr int kFullestLevel = 934;

// Times what the calling thread spends in the files' calls, its waits for the writer's thread
// included. The work done in turn is the writer's, and not counted.
class TimedFiles : public Files {
  template <class Call>
  auto Timed(const Call& call) const {
    const auto start = std::chrono::steady_clock::now();
    auto result = call();
    milliseconds_ +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return result;
  }

 public:
  explicit TimedFiles(std::shared_ptr<Files> files) : files_(std::move(files)) {}

  double TakeMilliseconds() { return std::exchange(milliseconds_, 0); }

  std::string DataFolder() const override { return files_->DataFolder(); }
  std::string TemporaryFolder() const override {
    return Timed([&] { return files_->TemporaryFolder(); });
  }
  bool Exists(const std::string& path) const override {
    return Timed([&] { return files_->Exists(path); });
  }
  std::string Read(const std::string& path) const override {
    return Timed([&] { return files_->Read(path); });
  }
  void Write(const std::string& path, std::string_view bytes) override {
    Timed([&] { return (files_->Write(path, bytes), 0); });
  }
  void Remove(const std::string& path) override {
    Timed([&] { return (files_->Remove(path), 0); });
  }
  void Move(const std::string& from, const std::string& to) override {
    Timed([&] { return (files_->Move(from, to), 0); });
  }
  void InTurn(std::vector<std::string> writes, Work work, Done done) override {
    Timed([&] { return (files_->InTurn(std::move(writes), std::move(work), std::move(done)), 0); });
  }
  void Finish() override { files_->Finish(); }

 private:
  std::shared_ptr<Files> files_;
  mutable double milliseconds_ = 0;
};

// The whole game from a given level on, with the cost of each of its frames.
class MeteredGame {
 public:
  struct Frame {
    double milliseconds;
    int64_t allocations;
    bool drawn;
    double wallMilliseconds;
    double filesMilliseconds;  // of them, in the files' calls, with a slow disk
  };

  // With `flushMilliseconds`, the files are written and flushed as the window's are, and every
  // flush takes that much longer than the disk's own.
  explicit MeteredGame(int level, HostSettings settings = {}, int flushMilliseconds = 0)
      : driver({.dataFolder = folder_.path, .settings = std::move(settings)}, [&] {
          if (flushMilliseconds > 0) SlowDisk(flushMilliseconds);
          Autoplayer::SaveVeteran(level);
          ProvideService<Renderer>(renderer);
          launch = ProcessorMilliseconds();
        }) {
    launch = ProcessorMilliseconds() - launch;
    driver.aroundFrame = [this](const Action& runFrame) {
      const int pictures = renderer->pictures;
      const int64_t allocations = Allocations();
      const double start = ProcessorMilliseconds();
      const auto wallStart = std::chrono::steady_clock::now();
      runFrame();
      const std::chrono::duration<double, std::milli> wall =
          std::chrono::steady_clock::now() - wallStart;
      frames.push_back({ProcessorMilliseconds() - start, Allocations() - allocations,
                        renderer->pictures > pictures, wall.count(),
                        timedFiles_ ? timedFiles_->TakeMilliseconds() : 0});
    };
    player.ReachLevel();
    for (double milliseconds : Times()) launch += milliseconds;
  }

  void Settle() {
    std::ignore = player.TapThrough(Driver::Playable);
    driver.Wait(3);
    frames.clear();
    renderer->mostDrawCalls = 0;
    renderer->pictures = 0;
    renderer->windowsChanged = 0;
  }

  std::vector<double> Times() const {
    std::vector<double> times;
    for (const Frame& frame : frames) times.push_back(frame.milliseconds);
    return times;
  }

  std::vector<double> WallTimes() const {
    std::vector<double> times;
    for (const Frame& frame : frames) times.push_back(frame.wallMilliseconds);
    return times;
  }

  double MostInFiles() const {
    double most = 0;
    for (const Frame& frame : frames) most = std::max(most, frame.filesMilliseconds);
    return most;
  }

  std::atomic<int> flushes = 0;  // counted on whichever thread flushes

 private:
  void SlowDisk(int flushMilliseconds) {
    auto files = std::make_shared<DiskFiles>(folder_.path, /*flush=*/true);
    files->beforeStep = [this, flushMilliseconds](DiskFiles::Step step, const std::string&) {
      if (step != DiskFiles::Step::kFlush && step != DiskFiles::Step::kFlushFolder) return;
      ++flushes;
      std::this_thread::sleep_for(std::chrono::milliseconds(flushMilliseconds));
    };
    timedFiles_ = std::make_shared<TimedFiles>(std::make_shared<FileWriter>(files));
    ProvideService<Files>(timedFiles_);
  }

  std::shared_ptr<TimedFiles> timedFiles_;

  struct Folder {
    std::string path =
        std::filesystem::temp_directory_path() / ("quillet-bench-" + std::to_string(getpid()));
    ~Folder() { std::filesystem::remove_all(path); }
  } folder_;

 public:
  const std::shared_ptr<BlindRenderer> renderer = std::make_shared<BlindRenderer>();
  double launch = 0;  // the work until the level could be played
  std::vector<Frame> frames;
  Driver driver;
  Autoplayer player{driver};
};

void Launch(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(MeteredGame(state.range()).launch / 1000);
}
BENCHMARK(Launch)->Arg(10)->Arg(1000)->Iterations(3)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// The finger runs to and fro over the longest word.
void Trace(benchmark::State& state) {
  MeteredGame game(state.range());
  game.Settle();
  const auto& words = GameFlow::i()->CurrentSession->Words();
  const auto length = [](const WordData& word) { return word.FullWord().size(); };
  const auto path = GameProbe::WheelPath(std::ranges::max(words, {}, length).FullWord());
  const auto slide = [&](Vec2 from, Vec2 to) {
    for (int step = 1; step <= 10; ++step) {
      game.driver.Move(FlipY(Lerp(from, to, static_cast<float>(step) / 10)));
    }
  };
  game.driver.Press(FlipY(path.front()));
  for (auto _ : state) {
    for (size_t i = 1; i < path.size(); ++i) slide(path[i - 1], path[i]);
    for (size_t i = path.size() - 1; i > 0; --i) slide(path[i], path[i - 1]);
  }
  ReportSpread(state, game.Times());
  state.counters["draw_calls"] = static_cast<double>(game.renderer->mostDrawCalls);
}
BENCHMARK(Trace)->Arg(10)->Arg(kFullestLevel)->Arg(1000)->Iterations(20);

// With a country, as the real window is measured. Without one the time check asks the device for
// it again every five seconds, as it should, and journals the question.
void LeftAlone(benchmark::State& state) {
  MeteredGame game(kFullestLevel, {.country = "US"});
  game.Settle();
  for (auto _ : state) game.driver.Frames();
  ReportSpread(state, game.Times());
  for (const MeteredGame::Frame& frame : game.frames) {
    state.counters["drawn"] += frame.drawn;
    state.counters["still_but_allocating"] += !frame.drawn && frame.allocations > 0;
  }
  state.counters["share_redrawn"] = game.renderer->windowsChanged / game.renderer->pictures;
}
BENCHMARK(LeftAlone)->Iterations(60 * Driver::kFramesPerSecond);

void TwentyLevels(benchmark::State& state) {
  MeteredGame game(state.range());
  game.frames.clear();
  const double start = ProcessorMilliseconds();
  for (auto _ : state) {
    game.player.TraceAllWords();
    game.player.ReachLevel();
  }
  const double played = static_cast<double>(game.frames.size()) / Driver::kFramesPerSecond;
  state.counters["times_real_time"] = 1000 * played / (ProcessorMilliseconds() - start);
  ReportSpread(state, game.Times());
}
BENCHMARK(TwentyLevels)->Arg(2)->Arg(980)->Iterations(20)->Unit(benchmark::kMillisecond);

// Levels on a disk whose every flush takes so many milliseconds longer: the frames' times on the
// wall clock, waits included, how many of them missed a frame at 60 a second, and the longest that
// a frame spent in the files' calls.
void SlowDisk(benchmark::State& state) {
  constexpr double kFrameMilliseconds = 1000.0 / 60;
  MeteredGame game(2, {}, static_cast<int>(state.range()));
  game.frames.clear();
  game.flushes = 0;
  for (auto _ : state) {
    game.player.TraceAllWords();
    game.player.ReachLevel();
  }
  const std::vector<double> times = game.WallTimes();
  // The frames ran faster than the disk could keep up with: what they asked for is written now.
  const auto start = std::chrono::steady_clock::now();
  Service<Files>().Finish();
  const std::chrono::duration<double, std::milli> finish = std::chrono::steady_clock::now() - start;
  state.counters["then_writing_ms"] = finish.count();
  ReportSpread(state, times);
  state.counters["frames_over_16.7ms"] = static_cast<double>(
      std::ranges::count_if(times, [](double t) { return t > kFrameMilliseconds; }));
  state.counters["flushes"] = game.flushes.load();
  state.counters["worst_in_files_ms"] = game.MostInFiles();
}
BENCHMARK(SlowDisk)->Arg(100)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
