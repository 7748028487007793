#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/ui/Renderer.h"

namespace quillet {

// Of the calling thread, so that a busy machine and waits for the disk count for little.
double ProcessorMilliseconds();

int64_t Allocations();

// Wants every picture as a window would, and draws none of them.
struct BlindRenderer : Renderer {
  int pictures = 0;
  size_t mostDrawCalls = 0;
  double windowsChanged = 0;  // the changed areas, added up, in windows

  bool WantsFrames() const override { return true; }
  bool ShowsFrames() const override { return false; }
  void Present(const DrawList& picture, const Rect& changed) override {
    ++pictures;
    windowsChanged += changed.width * changed.height / (picture.size.x * picture.size.y);
    mostDrawCalls = std::max(mostDrawCalls, picture.batches.size());
  }
  Bitmap Capture(const DrawList&) override { return {}; }
  void DrawInto(Texture&, const DrawList&) override {}
};

void ReportSpread(benchmark::State& state, std::vector<double> milliseconds);

}  // namespace quillet
