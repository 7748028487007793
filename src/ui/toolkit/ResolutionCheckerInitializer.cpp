/*
 * When there is a GameFlow instance, passes its default orientation to the screen watcher and
 * calls back after that.
 */
#include "ui/toolkit/ResolutionCheckerInitializer.h"

#include "game/GameFlow/GameFlow.h"
#include "ui/toolkit/ResolutionChecker.h"

namespace quillet {

void ResolutionCheckerInitializer::Initialize(const OstrelInitParameters& parameters) {
  if (GameFlow::isInstanceNull()) return;
  ResolutionChecker::InitializeResChecker(GameFlow::GB_Default_Orientation());
  parameters.Callback();
}

}  // namespace quillet
