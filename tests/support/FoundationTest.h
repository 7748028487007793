#pragma once

#include "foundation/trace/Firebase_Template.h"
#include "support/EngineTest.h"

namespace quillet {

// An engine whose cloud is ready, so that what is traced reaches the journal at once.
class FoundationTest : public EngineTest {
 protected:
  FoundationTest() { Firebase_Template::DependenciesValid = true; }
};

}  // namespace quillet
