/*
 * Answers by name whether a module is present, active or ready, and counts the steps of the
 * progress bar, all on one context per run.
 */
#include "foundation/Corvel/OstrelContext.h"

#include "foundation/utils/Extensions.h"

namespace quillet {

OstrelContext* OstrelContext::i() {
  static PerRun<OstrelContext> context;
  return &*context;
}

OstrelLinker* OstrelContext::GetOstrelLinker(std::string_view name) {
  auto& links = i()->TotalList;
  const auto found = std::ranges::find(links, name, &OstrelLinker::OstrelName);
  return found == links.end() ? nullptr : &*found;
}

bool OstrelContext::IsOstrelPresentAndActive(std::string_view name) {
  const OstrelLinker* link = GetOstrelLinker(name);
  return link && link->active;
}

bool OstrelContext::IsOstrelReady(std::string_view name) {
  if (!IsOstrelPresentAndActive(name)) return false;
  // An active module that needs no initialization is ready at once; any other must be listed in
  // OstrelsReady.
  return !GetOstrelLinker(name)->NeedsInitialization() || Contains(i()->OstrelsReady, name);
}

// Takes the finished steps off the total, so the bar restarts over what is left: 4 of 10 becomes 0
// of 6.
void OstrelContext::ResetProgressBar() {
  *MaxProgresBar -= std::exchange(*CurrentProgressBar, 0);
  OnProgressBar->Fire(0);
}

void OstrelContext::AdvanceProgressBar() {
  const auto done = static_cast<float>(++*CurrentProgressBar);
  OnProgressBar->Fire(Progress(done, static_cast<float>(*MaxProgresBar)));
}

}  // namespace quillet
