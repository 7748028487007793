/*
 * Starts the registered modules as their dependencies become ready, and follows their reports
 * until the whole start-up is done. OnStart loads the settings record, BuildContext joins it with
 * the registry and fills the shared OstrelContext, and LoadModules then takes turns at starting
 * whatever MayStart allows. Modules answer through the callbacks from ParametersFor, which lead by
 * OnStatus to MarkReady and, at the last module, to Finish. A name moves from
 * OstrelsInitializingNow to OstrelsReady, and those two lists decide what may start next.
 */
#include "foundation/Corvel/OstrelController.h"

#include <fmt/core.h>

#include <array>

#include "foundation/trace/Trace.h"
#include "foundation/utils/Extensions.h"
#include "platform/engine/Log.h"

namespace quillet {
namespace {

constexpr auto kOwnName = "OstrelController";
// NextByOrder picks only links whose order is below this, so 999 or more keeps a module out of
// Serial and Staggered starts. Parallel ignores the order.
constexpr int kNeverStartedOrder = 999;

struct Registration {
  std::string name;
  std::unique_ptr<OstrelInitializer> initializer;
};
// Owns the initializers. Links hold plain pointers to them, which stay valid when the vector grows
// because only the unique_ptrs move.
PerRun<std::vector<Registration>> initializerAttachingDic;
// Null until BuildContext runs; Update and IdleSeconds take that as the sign that the clock has
// not begun.
PerRun<std::shared_ptr<OstrelControllerSettings>> _mySettings;

OstrelContext& Context() { return *OstrelContext::i(); }

std::string ProfilerPrefix(DateTime time) {
  return "[" + time.Format("HH:mm:ss.fff") + "] OstrelProfiler: ";
}

void WriteProfilerLine(const std::string& name, OstrelInitStatus status,
                       std::optional<DateTime> time = {}, const std::string& extraText = {}) {
  // Indexed by the value of OstrelInitStatus, so both must keep the same order and length.
  static constexpr std::array kStatusNames{"Initializing",     "Load Started",    "Load Finished",
                                           "Plugin Started",   "Plugin Finished", "Ready",
                                           "Waiting For User", "User Finished"};
  Trace::Report(fmt::format(
      "{}{} | status: {} |{}{}", ProfilerPrefix(time.value_or(DateTime::Now())), name,
      kStatusNames.at(static_cast<size_t>(status)), extraText.empty() ? "" : " ", extraText));
}

// A module that throws never becomes ready, but it must not hold up the other SDK modules.
void RunStartStep(const std::string& name, const Action& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    Trace::LogError(fmt::format("The Ostrel {} has Failed to Initialize: {}\n{}", name,
                                failure.what(), Log::StackText()));
    const OstrelLinker* link = OstrelContext::GetOstrelLinker(name);
    // The loader's own steps also run here, and its name may have no link. A module that is
    // already ready gave up LoadingSDK when it reported, and by now the flag may belong to another
    // SDK module.
    if (link && link->IsSDK() && !OstrelContext::IsOstrelReady(name)) {
      OstrelController::LoadingSDK = false;
    }
  }
}

bool DependencyReady(const std::string& name) {
  // "Requireds" stands for all the pending required modules. A required module must not depend on
  // it, or it would wait for itself.
  if (name == "Requireds") return Context().RequiredOstrels.empty();
  const OstrelLinker* link = OstrelContext::GetOstrelLinker(name);
  // A name without a link counts as ready, so a dependency on an absent module does not block.
  return !link || !link->NeedsInitialization() || Contains(Context().OstrelsReady, name);
}

bool MayStart(const OstrelLinker& link) {
  const std::string name = link.OstrelName();
  if (!link.NeedsInitialization() || !link.active) return false;
  if (Contains(Context().OstrelsInitializingNow, name)) return false;
  if (Contains(Context().OstrelsReady, name)) return false;
  // StartModule sets LoadingSDK at once, so a second SDK module in the same Parallel pass is
  // refused while the first is still busy.
  if (link.IsSDK() && OstrelController::LoadingSDK) return false;
  return std::ranges::all_of(link._dependencies, DependencyReady);
}

// Once started, a module stays initializing or ready: the loader has nothing left to do.
bool EveryModuleStarted() {
  return std::ranges::all_of(Context().TotalList, [](const OstrelLinker& link) {
    const std::string name = link.OstrelName();
    return !link.NeedsInitialization() || !link.active ||
           Contains(Context().OstrelsInitializingNow, name) ||
           Contains(Context().OstrelsReady, name);
  });
}

void MergeRegistrations(std::vector<OstrelLinker>& links) {
  for (const auto& [name, initializer] : *initializerAttachingDic) {
    const auto listed = std::ranges::find(links, name, &OstrelLinker::OstrelName);
    // A listed module keeps its settings entry and gains only the initializer. An unlisted one is
    // appended with its own link, which also extends the settings record that the caller passed.
    OstrelLinker& link = listed != links.end() ? *listed : links.emplace_back(initializer->Link());
    link.initializer = initializer.get();
  }
}

void MarkRequiredReady(const std::string& name) {
  auto& pending = Context().RequiredOstrels;
  const auto place = std::ranges::find(pending, name);
  if (place == pending.end()) {
    return Trace::LogError(
        "OstrelController: Error when loading a Ostrel! Another Required Ostrel is already "
        "initialized or " +
        name + " is not onthe list!, Please check Ostrel Names for duplicates");
  }
  pending.erase(place);
  if (!pending.empty()) return;
  // Set before the signal, so that listeners already see the flag as true.
  Context().RequiredOstrelsReady = true;
  OstrelContext::OnRequiredOstrelsReady->Fire();
}

}  // namespace

void OstrelController::AttachInitialization(const std::string& name,
                                            std::unique_ptr<OstrelInitializer> initializer) {
  auto& registry = *initializerAttachingDic;
  // A repeated name is dropped together with its initializer. BuildContext reads the registry
  // once, so a module must be attached before then.
  if (std::ranges::find(registry, name, &Registration::name) != registry.end()) return;
  registry.push_back({name, std::move(initializer)});
}

const OstrelControllerSettings& OstrelController::mySettings() {
  if (*_mySettings) return **_mySettings;
  throw std::logic_error("No se cargan OstrelControllerSettings bajo demanda en 'Play Mode'");
}

void OstrelController::OnStart() {
  node().KeepAcrossScenes();
  Time::SetTargetFrameRate(60);
  StartRoutine(LoadOwnSettings());
}

double OstrelController::IdleSeconds() const {
  // Must agree with Update, which does nothing before the settings arrive.
  return *_mySettings ? watchdog_.IdleSeconds(GameStarted) : Time::kForever;
}

void OstrelController::Update() {
  if (*_mySettings) watchdog_.Advance(Time::Delta(), GameStarted);
}

Routine OstrelController::LoadOwnSettings() {
  co_await NextFrame();
  WriteProfilerLine(kOwnName, OstrelInitStatus::Initializing);
  Initializing = true;
  // The loader uses the same helper as the modules, so BuildContext runs inside RunStartStep and a
  // missing record is logged there.
  ParametersFor(kOwnName).ScriptableObjectLoaderHelper<OstrelControllerSettings>(
      prefsPathFromResources, [this](auto settings) { BuildContext(std::move(settings)); });
}

void OstrelController::BuildContext(std::shared_ptr<OstrelControllerSettings> settings) {
  if (!settings) throw std::runtime_error("its settings record is missing");
  _mySettings = settings;
  MergeRegistrations(settings->Links);
  // Copied after the merge, so that the links carry their initializers. Nothing here resizes
  // TotalList later, which keeps the link references passed to StartModule and MarkReady valid.
  Context() = {.TotalList = settings->Links};
  OstrelContext::SetMaxProgressBar(0);
  OstrelContext::OnProgressBar->Fire(0);
  WriteProfilerLine(kOwnName, OstrelInitStatus::Ready);

  for (const OstrelLinker& link : Context().TotalList) {
    // The same test as in MayStart: LoadingOstrels has to hold just the modules that can report,
    // because MarkReady compares its size with that of OstrelsReady.
    if (!link.active || !link.NeedsInitialization()) continue;
    Context().LoadingOstrels.push_back(link.OstrelName());
    if (link.required) Context().RequiredOstrels.push_back(link.OstrelName());
  }
  OstrelContext::SetMaxProgressBar(static_cast<int>(Context().LoadingOstrels.size()));
  StartRoutine(LoadModules(settings->loadMode));
}

// Each turn is a routine of its own, started by the one before. The engine steps routines in the
// order in which they were started, so a turn comes after every load and wait that the modules
// began before it, and a module that one of them makes ready lets the next start in that frame.
Routine OstrelController::LoadModules(OstrelLoadMode mode) {
  co_await NextFrame();
  if (mode == OstrelLoadMode::Parallel) {
    for (const OstrelLinker& link : Context().TotalList) {
      // A module that reports Ready inside its own start can free a later one in this same pass.
      if (MayStart(link)) StartModule(link);
    }
  } else if (mode == OstrelLoadMode::Serial || mode == OstrelLoadMode::Staggered) {
    // Serial holds back while any module is initializing. Staggered starts its next one
    // regardless.
    const bool waiting =
        mode == OstrelLoadMode::Serial && !Context().OstrelsInitializingNow.empty();
    if (const OstrelLinker* next = waiting ? nullptr : NextByOrder()) StartModule(*next);
  }
  // The turns end when everything is started, not when it is ready; the remaining reports arrive
  // through OnStatus.
  if (!EveryModuleStarted()) StartRoutine(LoadModules(mode));
}

OstrelLinker* OstrelController::NextByOrder() {
  OstrelLinker* next = nullptr;
  for (OstrelLinker& link : Context().TotalList) {
    // Equal orders go to the one listed first. A blocked module is passed over: with order 1 still
    // waiting for a dependency and order 4 free, 4 is chosen.
    if (link.order < (next ? next->order : kNeverStartedOrder) && MayStart(link)) next = &link;
  }
  return next;
}

void OstrelController::StartModule(const OstrelLinker& link) {
  // With no code registered there is nothing to wait for, so the module counts as ready at once.
  if (!link.initializer) return MarkReady(link);
  const std::string name = link.OstrelName();
  // This and LoadingSDK must be set before Initialize, which may report Ready before it returns.
  // OnStatus would ignore a name that is not listed yet, and a flag set afterwards would stay on.
  Context().OstrelsInitializingNow.push_back(name);
  watchdog_.ModuleStarted(name, link.required);
  if (link.IsSDK()) LoadingSDK = true;
  WriteProfilerLine(name, OstrelInitStatus::Initializing);
  RunStartStep(name, [&] { link.initializer->Initialize(ParametersFor(name)); });
}

// A module may keep these and use them after the loader is gone.
OstrelInitParameters OstrelController::ParametersFor(const std::string& name) {
  const auto report = [loader = Ref(this)](const std::string& module, OstrelInitStatus status,
                                           std::optional<DateTime> time, const std::string& text) {
    WriteProfilerLine(module, status, time, text);
    // The reference is empty once the loader is destroyed; a late report is then still written to
    // the trace but changes no state.
    if (loader) loader->OnStatus(module, status);
  };
  return {.gameObject = node(),
          .Callback = [report, name] { report(name, OstrelInitStatus::Ready, {}, {}); },
          .OstrelCallback = report,
          ._scriptableObjectLoaderHelper =
              [](auto... request) { StartTask(ScriptableObjectLoader(std::move(request)...)); },
          ._ostrelName = name};
}

// Static, with its arguments taken by value, so a load under way needs neither the loader nor the
// caller's strings.
Routine OstrelController::ScriptableObjectLoader(std::string path, std::string name, Action load,
                                                 Action deliver) {
  WriteProfilerLine(name, OstrelInitStatus::Load_Started, {}, "path: " + path);
  co_await NextFrame();
  load();
  WriteProfilerLine(name, OstrelInitStatus::Load_Finished, {}, "path: " + path);
  RunStartStep(name, deliver);
}

void OstrelController::OnStatus(const std::string& name, OstrelInitStatus status) {
  if (status == OstrelInitStatus::Waiting_For_User) watchdog_.SetWaitingForUser(name, true);
  if (status == OstrelInitStatus::User_Finished) watchdog_.SetWaitingForUser(name, false);
  // MarkReady removes the name from this list, so a second Ready from the same module is ignored
  // and not counted twice.
  if (status != OstrelInitStatus::Ready || !Contains(Context().OstrelsInitializingNow, name))
    return;

  const OstrelLinker& link = *OstrelContext::GetOstrelLinker(name);
  if (link.IsSDK()) LoadingSDK = false;
  MarkReady(link);
}

void OstrelController::MarkReady(const OstrelLinker& link) {
  const std::string name = link.OstrelName();
  // Comes first, so OnRequiredOstrelsReady fires before OnOstrelReady for the same module, and
  // before its name is in OstrelsReady.
  if (link.required) MarkRequiredReady(name);
  std::erase(Context().OstrelsInitializingNow, name);
  watchdog_.ModuleReady(name);
  if (Contains(Context().OstrelsReady, name)) {
    Trace::LogError("OstrelController: Error when loading a Ostrel! Another Ostrel " + name +
                    " is already initialized!, Please check Ostrel Names for duplicates");
  } else {
    Context().OstrelsReady.push_back(name);
  }
  OstrelContext::OnOstrelReady->Fire(name);
  OstrelContext::AdvanceProgressBar();

  if (name == StartGameOstrelName) {
    GameStarted = true;
    watchdog_.Promote();
  }
  // Stays last because Finish destroys the loader. With three modules in LoadingOstrels, the third
  // ready name brings the sizes level.
  if (Context().OstrelsReady.size() == Context().LoadingOstrels.size()) Finish();
}

void OstrelController::Finish() {
  Trace::Log("OstrelController Finished. Destroying...");
  Trace::Report(ProfilerPrefix(DateTime::Now()) + "Finished");
  // The state is final before the signal fires, and Destroy waits until the listeners have been
  // given the clock's seconds.
  Context().AllOstrelsFinished = true;
  Initializing = false;
  OstrelContext::OnAllOstrelsReady->Fire(watchdog_.Seconds());
  Destroy();
}

}  // namespace quillet
