#include "ui/toolkit/ResolutionCheckerInitializer.h"

#include "game/GameFlow/GameFlow.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {

void ResolutionCheckerInitializer::Initialize(const OstrelInitParameters& parameters) {
  ResolutionChecker::InitializeResChecker(GameFlow::GB_Default_Orientation());
  parameters.Callback();
}

}  // namespace quillet
