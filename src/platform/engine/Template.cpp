/*
 * Counts the templates now being built, so that hooks wait until the outermost one is complete.
 */
#include "platform/engine/Template.h"

#include "platform/engine/PerRun.h"

namespace quillet {
namespace {
// A count and not a flag, because building one template may instantiate another.
PerRun<int> openScopes;
}

TemplateScope::TemplateScope() { ++*openScopes; }
TemplateScope::~TemplateScope() { --*openScopes; }
bool TemplateScope::Open() { return *openScopes > 0; }

void TemplateScope::Wake(Node& root) {
  if (!Open()) root.RunActivationHooks();
}

Node& InstantiateInactive(const Template& build, Node& parent) {
  // Deactivated within the build, before Instantiate wakes the root.
  return Instantiate([&](Node& under) -> Node& { return build(under).SetActive(false); }, parent);
}

}  // namespace quillet
