#pragma once

#include <atomic>
#include <thread>

#include "platform/engine/Routine.h"

namespace quillet {

// Work on a thread of its own, whose end is heard on the main thread. A thread cannot be killed, so
// Abort asks the work to stop and waits for it; so does the destructor.
class ThreadedJob {
 public:
  std::function<void(std::stop_token)> ThreadFunction;
  Action OnFinished;

  bool IsDone() const { return m_IsDone; }
  void Start() {
    m_Thread = std::jthread([this](const std::stop_token& stop) {
      if (ThreadFunction) ThreadFunction(stop);
      m_IsDone = !stop.stop_requested();
    });
  }
  void Abort() { m_Thread = {}; }
  // Calls OnFinished each time that it finds the work done.
  bool Update() const {
    if (!IsDone()) return false;
    if (OnFinished) OnFinished();
    return true;
  }
  Routine WaitFor() const {
    while (!Update()) co_await NextFrame();
  }

 private:
  std::atomic<bool> m_IsDone = false;
  std::jthread m_Thread;
};

}  // namespace quillet
