#include "platform/engine/PerRun.h"

#include <vector>

namespace quillet {
namespace {

struct Reset {
  void (*reset)(void*);
  void* state;
};

// Never freed: a PerRun may still be touched while the statics are destroyed.
std::vector<Reset>& Resets() {
  static auto& resets = *new std::vector<Reset>;
  return resets;
}

}  // namespace

void AtEndOfRun(void (*reset)(void*), void* state) { Resets().push_back({reset, state}); }

void EndRun() {
  // A destructor may touch a variable that is already gone, which puts it on the list again.
  while (!Resets().empty()) {
    const Reset last = Resets().back();
    Resets().pop_back();
    last.reset(last.state);
  }
}

}  // namespace quillet
