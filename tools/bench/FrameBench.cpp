/*
 * Measures what a frame costs when none, one or all of 2,000 icons change their scale. The scene
 * is built and run for one frame before the timed loop, and a renderer that draws nothing counts
 * the pictures it is given.
 */
#include "bench/Meter.h"
#include "platform/desktop/AssetFolders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/ui/Canvas.h"
#include "screens/kit/Kit.h"

namespace quillet {
namespace {

constexpr double kFrameSeconds = 1 / 60.0;

// A frame of 2,000 sprites from one atlas, of which the argument says how many move.
void TwoThousandNodes(benchmark::State& state) {
  Engine engine;
  Resources::SetFolders(FindAssetFolders());
  Screen::Resize({540, 1080});
  const auto renderer = std::make_shared<BlindRenderer>();
  ProvideService<Renderer>(renderer);
  Node& root = Scenes::Persistent().AddChild("Canvas");
  root.Add<Canvas>(0, Canvas::Space::kOverlay);
  for (int row = 0; row < 50; ++row) {
    for (int column = 0; column < 40; ++column) {
      kit::Icon(root, "shape/circle_small", 20)
          .At({static_cast<float>(column) / 40, static_cast<float>(row) / 50});
    }
  }
  // This first frame takes the work of the new scene, so that the loop does not time it.
  engine.Frame(kFrameSeconds);

  renderer->pictures = 0;
  int64_t allocations = 0;
  float scale = 1;
  for (auto _ : state) {
    const int64_t before = Allocations();
    // The scale alternates between 1.5 and 1, so every pass really changes the moving nodes.
    scale = 2.5f - scale;
    for (int moving = 0; moving < state.range(); ++moving) root.Child(moving).SetScale(scale);
    engine.Frame(kFrameSeconds);
    allocations += Allocations() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  // This counter is divided by the number of iterations, whereas the allocations above are a total
  // over all of them.
  state.counters["pictures"] = {static_cast<double>(renderer->pictures),
                                benchmark::Counter::kAvgIterations};
  state.counters["draw_calls"] = static_cast<double>(renderer->mostDrawCalls);
}
BENCHMARK(TwoThousandNodes)->Arg(0)->Arg(1)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
