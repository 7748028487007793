#include "platform/desktop/FrameRest.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/engine/Service.h"

namespace quillet {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrame = 16ms;

// Leaves no wake-up behind for the next test.
void Drain() {
  RunPostedActions();
  FrameRest::Until(FrameRest::Clock::now() + kFrame * 2, kFrame);
}

TEST(FrameRestTest, APostFromAnotherThreadEndsTheRest) {
  const FrameRest rest;
  bool answered = false;
  std::thread poster([&] {
    std::this_thread::sleep_for(20ms);
    PostToMainThread([&] { answered = true; });
  });
  // Far beyond the longest rest: only the post can end it early, and it must not be lost.
  const double slept = FrameRest::Until(FrameRest::Clock::now() + 1h, kFrame);
  poster.join();
  EXPECT_LT(slept, std::chrono::duration<double>(FrameRest::kLongest).count());
  EXPECT_TRUE(HasPostedActions());
  RunPostedActions();
  EXPECT_TRUE(answered);
}

TEST(FrameRestTest, AnEventAlreadyWaitingOrADeadlineWithinAFrameMeansNoSleep) {
  const FrameRest rest;
  Drain();
  FrameRest::Wake();  // as input that came during the last frame
  EXPECT_LT(FrameRest::Until(FrameRest::Clock::now() + 1h, kFrame),
            std::chrono::duration<double>(FrameRest::kLongest).count());
  Drain();
  EXPECT_EQ(FrameRest::Until(FrameRest::Clock::now() + kFrame / 2, kFrame), 0);
}

}  // namespace
}  // namespace quillet
