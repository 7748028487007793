#include "ui/toolkit/ResolutionCheckerInitializer.h"

#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {

void ResolutionCheckerInitializer::Initialize(const OstrelInitParameters& parameters) {
  // TODO(GameFlow_Template): return if isInstanceNull(); pass GB_Default_Orientation()
  ResolutionChecker::InitializeResChecker(Orientation::Portrait);
  parameters.Callback();
}

}  // namespace quillet
