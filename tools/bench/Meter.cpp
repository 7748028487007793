/*
 * Supplies the benchmarks' measures: processor time, a count of allocations, and a summary of many
 * times. The count comes from replacing the global operator new, so it covers all threads, and it
 * stays 0 under the address sanitizer.
 */
#include "bench/Meter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>

namespace {
std::atomic<int64_t> allocations = 0;
}

#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace quillet {

double ProcessorMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

int64_t Allocations() { return allocations; }

void ReportSpread(benchmark::State& state, std::vector<double> milliseconds) {
  std::ranges::sort(milliseconds);
  // The list must not be empty. With 200 sorted times, the median is at index 100 and p99 at 198.
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst_ms"] = milliseconds.back();
}

}  // namespace quillet
