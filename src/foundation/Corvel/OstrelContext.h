#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Corvel/OstrelLinker.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Signal.h"

namespace quillet {

// How far the start-up has come. It outlasts the loader, and is empty until that has its settings.
struct OstrelContext {
  static OstrelContext* i();

  static bool IsOstrelPresent(std::string_view name) { return GetOstrelLinker(name) != nullptr; }
  static OstrelLinker* GetOstrelLinker(std::string_view name);
  static bool IsOstrelPresentAndActive(std::string_view name);
  static bool IsOstrelReady(std::string_view name);

  static void SetMaxProgressBar(int max) { MaxProgresBar = max; }
  static void ResetProgressBar();
  static void AdvanceProgressBar();

  std::vector<OstrelLinker> TotalList;
  bool RequiredOstrelsReady = false;
  bool AllOstrelsFinished = false;
  std::vector<std::string> OstrelsReady;  // in the order of their reports
  std::vector<std::string> OstrelsInitializingNow;
  std::vector<std::string> RequiredOstrels;  // those still pending
  std::vector<std::string> LoadingOstrels;   // all that the loader will start

  static inline PerRun<Signal<const std::string&>> OnOstrelReady;
  static inline PerRun<Signal<float>> OnProgressBar;
  static inline PerRun<Signal<>> OnRequiredOstrelsReady;
  static inline PerRun<Signal<float /*start-up seconds*/>> OnAllOstrelsReady;
  static inline PerRun<int> MaxProgresBar;
  static inline PerRun<int> CurrentProgressBar;
};

}  // namespace quillet
