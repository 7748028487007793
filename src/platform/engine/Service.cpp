#include "platform/engine/Service.h"

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace quillet {
namespace {

// Not PerRun, which is for the main thread alone; the Engine empties it.
std::mutex postedLock;
std::vector<Action> posted;
thread_local bool onMainThread = false;

std::vector<Action> TakePosted() {
  const std::lock_guard lock(postedLock);
  return std::exchange(posted, {});
}

}  // namespace

void ThrowMissingService(const std::type_info& interface) {
  throw std::logic_error(std::string("The host provides no service ") + interface.name());
}

void PostToMainThread(Action answer) {
  const std::lock_guard lock(postedLock);
  posted.push_back(std::move(answer));
}

bool IsMainThread() { return onMainThread; }
void BecomeMainThread() { onMainThread = true; }

void RunPostedActions() {
  for (const Action& answer : TakePosted()) Guarded(answer);
}

void DropPostedActions() { TakePosted(); }

}  // namespace quillet
