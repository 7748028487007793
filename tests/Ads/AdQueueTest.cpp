/*
 * Checks that AdManager::Enqueue takes calls from two threads at once while the main thread is
 * draining them, and that none is lost, doubled or moved ahead of an earlier one from its own
 * thread.
 */
#include <fmt/core.h>
#include <atomic>
#include <thread>

#include "Ads/AdsTest.h"
#include "platform/engine/Service.h"

namespace quillet {

namespace {

using AdQueueTest = AdsTest;

// The mediation SDK of a phone calls back on threads of its own, and while the game drains.
TEST_F(AdQueueTest, CallbacksFromOtherThreadsRunOnTheMainThreadInTheOrderQueued) {
  StartAtLevel(2);
  AdManager& facade = *AdManager::i();
  constexpr int kEach = 2000;
  std::vector<std::string> heard;
  bool allOnMain = true;
  // It writes to shared variables without a lock, which relies on the queue running it on the main
  // thread alone.
  const auto note = [&](std::string text) {
    allOnMain &= IsMainThread();
    heard.push_back(std::move(text));
  };
  std::atomic<int> finished = 0;
  const auto queue = [&facade, &note, &finished](const char* thread) {
    for (int n = 0; n < kEach; ++n) facade.Enqueue(note, fmt::format("{} {}", thread, n));
    ++finished;
  };

  std::thread first(queue, "a");
  std::thread second(queue, "b");
  while (finished < 2) Frames(1);
  first.join();
  second.join();
  // Entries may have been queued after the loop's last frame drained, so one more frame is needed.
  Frames(1);

  EXPECT_TRUE(allOnMain);
  // The threads interleave freely, so order is checked only within each, told apart by its first
  // letter.
  for (const char* thread : {"a", "b"}) {
    std::vector<std::string> own;
    std::ranges::copy_if(heard, std::back_inserter(own),
                         [thread](const std::string& text) { return text[0] == thread[0]; });
    ASSERT_EQ(own.size(), kEach) << thread;
    for (int n = 0; n < kEach; ++n) EXPECT_EQ(own[n], fmt::format("{} {}", thread, n));
  }
}

}  // namespace

}  // namespace quillet
