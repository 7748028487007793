/*
 * Holds actions back until the SDK's dependency check has answered, then runs them in the order
 * they came, or takes no more if the check failed. Initialize starts the check, AfterCheck acts on
 * its result, and Update fires OnDependenciesValid once somebody listens.
 */
#include "foundation/trace/Firebase_Template.h"

#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/services/Cloud.h"

namespace quillet {
namespace {

constexpr double kSettleSeconds = 0.1;

PerRun<std::vector<Action>> afterInitActions;

}  // namespace

void Firebase_Template::DoFirebaseAction(Action act) {
  if (!act) return;
  // Posting the call anew means the flags and the queue below are touched here on the main thread
  // alone, without a lock.
  if (!IsMainThread()) return PostToMainThread([act] { DoFirebaseAction(act); });
  if (DependenciesValid) return act();
  // After a failed check nothing would ever empty the queue.
  if (!DependenciesFailed) afterInitActions->push_back(std::move(act));
}

void Firebase_Template::Initialize(Action callback) {
  DependenciesValid = false;
  DependenciesFailed = false;
  isInitialized = FirebaseInitEnum::Initializing;
  Service<Cloud>().CheckAndFixDependencies([self = Ref(this), callback](int status) {
    if (self) StartTask(*self, self->AfterCheck(status, callback));
  });
}

Routine Firebase_Template::AfterCheck(int status, Action callback) {
  const bool available = status == Cloud::kAvailable;
  DependenciesValid = available;
  DependenciesFailed = !available;
  if (available) {
    FirebaseApp = Service<Cloud>().DefaultApp();
    // DependenciesValid is already true, so an action that queues another runs it at once and does
    // not grow the list being walked.
    for (const Action& act : std::exchange(*afterInitActions, {})) Guarded(act);
  }
  co_await RealSeconds(kSettleSeconds);
  if (callback) callback();
  if (available) isInitialized = FirebaseInitEnum::Initialized;
}

double Firebase_Template::IdleSeconds() const {
  const bool waiting =
      isInitialized != FirebaseInitEnum::Initialized || OnDependenciesValid->Empty();
  return waiting ? Time::kForever : 0;
}

void Firebase_Template::Update() {
  if (isInitialized != FirebaseInitEnum::Initialized || OnDependenciesValid->Empty()) return;
  Destroy();
  std::exchange(*OnDependenciesValid, {}).Fire();
}

}  // namespace quillet
