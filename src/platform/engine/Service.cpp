#include "platform/engine/Service.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"

namespace quillet {
namespace {

// Not PerRun, which is for the main thread alone; the Engine empties it.
std::mutex postedLock;
std::vector<Action> posted;
// Not a thread_local flag: with only that one, mold 1.10 now and then links a program that cannot
// be loaded.
std::atomic<std::thread::id> mainThread;
std::atomic<void (*)()> waker = nullptr;

std::vector<Action> TakePosted() {
  const std::lock_guard lock(postedLock);
  return std::exchange(posted, {});
}

}  // namespace

void ThrowMissingService(const std::type_info& interface) {
  throw std::logic_error(std::string("The host provides no service ") + interface.name());
}

void PostToMainThread(Action answer) {
  {
    const std::lock_guard lock(postedLock);
    posted.push_back(std::move(answer));
  }
  WakeMainThread();
}

void SetMainThreadWaker(void (*wake)()) { waker = wake; }

void WakeMainThread() {
  if (const auto wake = waker.load()) wake();
}

bool IsMainThread() { return mainThread == std::this_thread::get_id(); }
void BecomeMainThread() { mainThread = std::this_thread::get_id(); }

void RunPostedActions() {
  for (const Action& answer : TakePosted()) Guarded(answer);
}

void DropPostedActions() { TakePosted(); }

bool HasPostedActions() {
  const std::lock_guard lock(postedLock);
  return !posted.empty();
}

}  // namespace quillet
