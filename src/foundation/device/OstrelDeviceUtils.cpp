/*
 * Carries actions from any thread to the main one through a locked queue, and passes dialogs on to
 * the Android library. Other threads add to the queue and wake the main thread; Update empties it
 * there, and IdleSeconds tells whether work is waiting. All access to the queue must hold
 * queueLock.
 */
#include "foundation/device/OstrelDeviceUtils.h"

#include <deque>
#include <mutex>

#include "platform/engine/Log.h"
#include "platform/engine/Service.h"

namespace quillet {
namespace {

// Not PerRun, which is for the main thread alone; the component empties it when it goes.
std::recursive_mutex queueLock;
std::deque<Action> _executionQueue;

}  // namespace

bool OstrelDeviceUtils::IsMainThread() { return quillet::IsMainThread(); }

void OstrelDeviceUtils::EnsureMainThread(Action action) {
  if (!IsMainThread()) return ThreadDispatcher_Enqueue(std::move(action));
  if (action) action();
}

void OstrelDeviceUtils::ThreadDispatcher_Enqueue(Action action) {
  const std::lock_guard lock(queueLock);
  // An empty action is dropped, but the main thread is woken all the same.
  if (action) _executionQueue.push_back(std::move(action));
  WakeMainThread();
}

double OstrelDeviceUtils::IdleSeconds() const {
  const std::lock_guard lock(queueLock);
  // 0 while actions wait, so that Update is not put off; otherwise the queue sets no time limit.
  return _executionQueue.empty() ? Time::kForever : 0;
}

void OstrelDeviceUtils::ShowNativeDialog(const std::string& /*title*/, const std::string& desc,
                                         const std::string& positiveButtonName,
                                         const std::string& negativeButtonName,
                                         const std::string& neutralButtonName,
                                         std::function<void(int)> onClickEvent) {
  OstrelAndroidUtils::ShowAndroidDialog(desc, positiveButtonName, negativeButtonName,
                                        neutralButtonName, std::move(onClickEvent));
}

void OstrelDeviceUtils::Update() {
  const std::lock_guard lock(queueLock);
  while (!_executionQueue.empty()) {
    // The action is moved out and popped before it runs, because it may itself add to the queue.
    // The recursive lock lets it do so on this thread, while other threads wait until the queue is
    // empty.
    const Action action = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    Guarded(action);
  }
}

void OstrelDeviceUtils::OnDestroyed() {
  const std::lock_guard lock(queueLock);
  // Actions still waiting are dropped without being run.
  _executionQueue.clear();
}

}  // namespace quillet
