/*
 * Builds the popups at start-up and then opens, closes and lists them through static calls on the
 * single manager. Initialize makes the pool node, loads both settings records, fills one pool of
 * standard popups per prefab, creates the full-screen popups inactive, and calls back. A standard
 * request goes from preset to GetFreePrefab to PopUpObject::Show, while a full-screen one goes
 * through Activate. Requests made before registered_ is set open nothing. Whether a popup is open
 * is read from its nodes and not kept in a separate list.
 */
#include "ui/PopUps/PopUp_Template.h"

#include <fmt/core.h>

#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "platform/engine/Log.h"
#include "platform/media/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/PopUps/AdvancedPopUp.h"
#include "ui/PopUps/PopUp.h"
#include "ui/PopUps/PopUpObject.h"
#include "ui/PopUps/PopUpSettings.h"

namespace quillet {
namespace {

constexpr char kPoolTemplate[] = "PopUpPrefabs\\PopUpPool";

std::string Failure(std::string_view reason) {
  return fmt::format("PopUp Initialization Failed: {}", reason);
}

std::string LacksPopUpObject(std::string_view alias) {
  return Failure(fmt::format(
      "the Prefab Setting {} Does not have a 'PopUpObject' Script attached\n Ignoring this "
      "ConfigSpawning",
      alias));
}

// Why no pool can be made from these settings, or null.
const char* FaultIn(const PopUpSettings* settings) {
  // The null check has to come first, since the next two read through the pointer.
  if (!settings) return "Settings are Null";
  if (settings->Prefabs.empty()) return "No Prebas to create";
  if (settings->Presets.empty()) return "No Presets to create";
  return nullptr;
}

Node& CreatePoolObject() {
  if (const Template pool = Resources::FindTemplate(kPoolTemplate)) {
    return Instantiate(pool, Scenes::Persistent());
  }
  // A missing template is logged and a plain node takes its place, so the manager component still
  // has somewhere to live.
  Log::Error("PopUp: Cannot find Pool Prefab");
  return Scenes::Persistent().AddChild("PopUpPool");
}

// Uses the canvas found at or below the popup's node; a popup without one counts as order 0.
int SortOrderOf(const Component& popUp) {
  const Canvas* canvas = popUp.node().GetInChildren<Canvas>();
  return canvas ? canvas->SortOrder() : 0;
}

}  // namespace

// For the queries that report a missing manager. The calls that open popups use i() directly and
// handle null themselves.
PopUp_Template* PopUp_Template::ExpectManager() {
  if (!i()) Trace::LogError("PopUp: No hay local!, error gordo...");
  return i();
}

void PopUp_Template::OnEnabled() {
  GameFlow* flow = GameFlow::i();
  if (!flow) return;
  flow->OnAndroidBackButtonPress.AddWhileEnabled(this, &PopUp_Template::CloseAllAdvancedPopUps);
}

void PopUp_Template::Initialize(Action callback) {
  // The instance must be set before the next line, which starts the loading routine on it. Loading
  // goes on after this call returns, so only the callback tells that popups can be requested.
  SetInstance(&CreatePoolObject().GetOrAdd<PopUp>());
  i()->StartRoutine(i()->Initialize_Settings(std::move(callback)));
}

Routine PopUp_Template::Initialize_Settings(Action callback) {
  settings_ = co_await Resources::LoadAsync<PopUpSettings>("PopUpSettings");
  // A failed load is logged and start-up carries on, so the callback is reached with either record
  // missing. Later steps check both pointers for null.
  if (!settings_) Trace::LogError(Failure("Settings couldnt be loaded"));
  advSettings_ = co_await Resources::LoadAsync<AdvancedPopUpSettings>("AdvancedPopUpSettings");
  if (!advSettings_) Trace::LogError(Failure("Advanced Settings couldnt be loaded"));

  Initialize_Pools();
  InitializeAdvancedPopUps();
  CallOnce(callback);
}

void PopUp_Template::Initialize_Pools() {
  // The flag is static, so it holds for the run and not for one component.
  if (initializated) return;
  if (const char* fault = FaultIn(settings_.get())) {
    Trace::LogError(Failure(fault));
    // With nothing to build, the start-up pass is not run, so the flag is set here for whoever
    // waits on it.
    initializated = true;
    return;
  }
  for (const PopUpPrefab& entry : settings_->Prefabs) FillPool(entry);
  // The full-screen popups do not exist yet at this point. The routine first waits a frame, and by
  // then InitializeAdvancedPopUps, called right after this method, has filled the list it walks.
  if (!GameFlow::isThisInstanceTest) StartRoutine(ReChargeAdvancedPopUps());
}

void PopUp_Template::FillPool(const PopUpPrefab& entry) {
  if (!entry.Prefab) {
    return Trace::LogError(
        Failure(fmt::format("the Prefab Setting {} has no template and is ignored", entry.Alias)));
  }
  for (int made = 0; made < entry.PopUpsToInitialize; ++made) {
    // Stops at the first copy that lacks the component: the others come from the same template,
    // and the error would be logged once for each.
    if (!SpawnASinglePrefab(entry)) return Trace::LogError(LacksPopUpObject(entry.Alias));
  }
}

PopUpObject* PopUp_Template::SpawnASinglePrefab(const PopUpPrefab& entry) {
  if (!entry.Prefab) return nullptr;
  // Creates the pool on the first copy for this alias. Entries with the same alias share one pool.
  StandardPool& pool = prefabsPool_[entry.Alias];
  Node& copy = Instantiate(entry.Prefab, node());
  // The counter is raised first and one more is added, so the first copy for the alias "Default"
  // is called "Default_PopUp_2" and the next "Default_PopUp_3".
  copy.SetName(fmt::format("{}_PopUp_{}", entry.Alias, ++pool.amountOfPrefabs + 1));
  const Ref<PopUpObject> popUp = copy.Get<PopUpObject>();
  // A copy without the component has been counted but does not join the pool, and the caller gets
  // null.
  if (popUp) pool.copies.push_back(popUp);
  return popUp;
}

void PopUp_Template::InitializeAdvancedPopUps() {
  // Set before the checks below, because standard popups depend on it as well: without a camera or
  // advanced settings they can still be shown.
  registered_ = true;
  const Ref<Camera> camera = node().Get<Camera>();
  if (!camera) return Trace::LogError("PopUps: the pool object has no camera on its root");
  if (!advSettings_) return;

  for (const auto& [name, build] : advSettings_->AdvancedPopUp) {
    if (!build) continue;  // reported to whoever opens it
    Node& copy = InstantiateInactive(build, node());
    // The entry is kept even if the root has no AdvancedPopUp. Activate then reports the name as
    // not found.
    advancedPopUps_.push_back({name, copy.Get<AdvancedPopUp>()});
    if (Canvas* canvas = copy.Get<Canvas>()) {
      canvas->SetCamera(camera);
    } else {
      Trace::LogError(fmt::format(
          "PopUps: Advanced Popup {} Prefab Does NOT have a Canvas on it's root", name));
    }
  }
}

// Runs the hooks of every full-screen popup once, unseen, so that no first opening pays for them.
// One that is really opened before or during the pass stays open.
Routine PopUp_Template::ReChargeAdvancedPopUps() {
  co_await NextFrame();
  const Ref<Camera> camera = node().Get<Camera>();
  // Keeps the popups that are about to be activated from being drawn by this camera; it is turned
  // on again once they are inactive.
  if (camera) camera->SetEnabled(false);
  for (NamedPopUp& named : advancedPopUps_) {
    if (!named.popUp || named.IsOpen()) continue;
    // Marks what this pass has activated itself. Activate clears the mark, which is how a popup
    // requested in the meantime escapes being deactivated below.
    named.recharging = true;
    named.popUp->node().SetActive(true);
  }

  co_await EndOfFrame();
  for (NamedPopUp& named : advancedPopUps_) {
    // The exchange clears the mark even when the popup has gone, so no entry stays marked after
    // the pass.
    if (std::exchange(named.recharging, false) && named.popUp) named.popUp->node().SetActive(false);
  }
  if (camera) camera->SetEnabled(true);
  initializated = true;
}

void PopUp_Template::ShowPopUp(std::string_view alias, PopUpPreset::Callback response) {
  std::shared_ptr<PopUpPreset> preset = SharedPreset(alias);
  // Written into the preset that the settings hold, if the alias or the default was found there,
  // and not into a copy. The other overload and GetPreset work on copies.
  preset->ResponseCallback = std::move(response);
  Show(std::move(preset));
}

void PopUp_Template::ShowPopUp(PopUpPreset preset) {
  Show(std::make_shared<PopUpPreset>(std::move(preset)));
}

PopUpPreset PopUp_Template::GetPreset(std::string_view alias) { return *SharedPreset(alias); }

// Never returns null, so callers dereference the result at once. Without a manager or settings it
// makes a fresh preset, and a request to show that one then ends in GetFreePrefab with an error.
std::shared_ptr<PopUpPreset> PopUp_Template::SharedPreset(std::string_view alias) {
  const PopUp_Template* manager = i();
  if (!manager || !manager->settings_) return std::make_shared<PopUpPreset>();
  return manager->settings_->GetPreset(alias);
}

void PopUp_Template::Show(std::shared_ptr<PopUpPreset> preset) {
  PopUpObject* popUp = GetFreePrefab(preset->AliasOfThePrefabToUse);
  // Null means that no copy could be had. GetFreePrefab has logged the reason, and the request is
  // dropped, not kept for later.
  if (popUp) popUp->Show(std::move(preset));
}

// Picks an idle copy, or makes one more when all are in use, so a pool grows to the largest number
// shown together and does not shrink. With two copies made and both open, a third request creates
// a third copy, which stays in the pool.
PopUpObject* PopUp_Template::GetFreePrefab(const std::string& alias) {
  PopUp_Template* manager = i();
  if (!manager || !manager->registered_ || !manager->settings_) {
    Log::Error(fmt::format(
        "PopUp: Error Getting a free Prefab With Alias: {}. Dictionary is Empty! Something went "
        "wrong",
        alias));
    return nullptr;
  }
  const PopUpPrefab* entry = manager->settings_->GetPrefab(alias);
  // Checked before prefabsPool_ is indexed, so an unknown alias does not leave an empty pool
  // behind.
  if (!entry) {
    Log::Error(fmt::format("PopUp Error: Prefab with alias {} Does not Exits.", alias));
    return nullptr;
  }

  PopUpObject* free = nullptr;
  for (PopUpObject* copy : manager->prefabsPool_[alias].copies) {
    // The loop runs on after a match, so the last idle copy is taken: with both of two copies
    // idle, it is the second.
    if (copy && !copy->InUse()) free = copy;
  }
  if (!free) free = manager->SpawnASinglePrefab(*entry);
  if (!free) {
    Log::Error(LacksPopUpObject(alias));
    return nullptr;
  }
  // The copies share a sort order, and the newest popup belongs on top.
  free->node().SetSiblingIndex(manager->node().ChildCount());
  return free;
}

void PopUp_Template::ShowAdvancedPopUp(std::string_view alias) {
  // The node is already active when InitializePopUp runs.
  if (AdvancedPopUp* popUp = Activate(alias)) popUp->InitializePopUp();
}

// Collects in three groups: images, particles, then sprites that come later. Repeats and nulls are
// not filtered out. An unknown name gives an empty list without an error.
std::vector<const Sprite*> PopUp_Template::SpritesOf(std::string_view alias) {
  PopUp_Template* manager = i();
  const NamedPopUp* named = manager ? manager->FindAdvanced(alias) : nullptr;
  if (!named || !named->popUp) return {};
  const Node& card = named->popUp->node();
  std::vector<const Sprite*> sprites;
  for (const Ref<Image>& image : card.GetAllInChildren<Image>(Search::kAll)) {
    sprites.push_back(image->GetSprite());
  }
  for (const Ref<ParticleSystem>& particles : card.GetAllInChildren<ParticleSystem>(Search::kAll)) {
    sprites.push_back(particles->settings.sprite);
  }
  for (const Ref<SpritesToCome>& later : card.GetAllInChildren<SpritesToCome>(Search::kAll)) {
    std::ranges::copy(later->sprites, std::back_inserter(sprites));
  }
  return sprites;
}

void PopUp_Template::ActiveAdvancedPopUp(std::string_view alias) { Activate(alias); }

void PopUp_Template::PutAway(std::string_view alias) {
  PopUp_Template* manager = i();
  NamedPopUp* named = manager ? manager->FindAdvanced(alias) : nullptr;
  if (named && named->popUp) named->popUp->node().SetActive(false);
}

AdvancedPopUp* PopUp_Template::Activate(std::string_view alias) {
  PopUp_Template* manager = i();
  if (!manager || !manager->registered_) return nullptr;
  NamedPopUp* named = manager->FindAdvanced(alias);
  if (!named || !named->popUp) {
    Trace::LogError(fmt::format("PopUp: Advanced PopUp '{}' not found", alias));
    return nullptr;
  }
  // Takes the popup over from the start-up pass, which would otherwise deactivate it at the end of
  // the frame.
  named->recharging = false;
  // Comes before SetActive, so it is done by the time activation runs any hooks.
  named->popUp->MarkOpened();
  named->popUp->node().SetActive(true);
  return named->popUp;
}

// The pointer goes into the vector and holds until an entry is added, which happens only in
// InitializeAdvancedPopUps.
PopUp_Template::NamedPopUp* PopUp_Template::FindAdvanced(std::string_view alias) {
  const auto found = std::ranges::find(advancedPopUps_, alias, &NamedPopUp::name);
  return found != advancedPopUps_.end() ? &*found : nullptr;
}

bool PopUp_Template::NamedPopUp::IsOpen() const { return popUp && popUp->node().ActiveSelf(); }

void PopUp_Template::CloseAllAdvancedPopUps() {
  // Chosen first: closing one may open the next, which this press was not meant for.
  std::vector<Ref<AdvancedPopUp>> closable;
  for (const NamedPopUp& named : advancedPopUps_) {
    // A popup that is active only for the start-up pass was not opened by anyone, so the back key
    // passes it over.
    if (named.IsOpen() && !named.recharging && named.popUp->AndroidBackClosable) {
      closable.push_back(named.popUp);
    }
  }
  for (AdvancedPopUp* popUp : closable) {
    // Checked again because closing an earlier popup may have destroyed or deactivated this one.
    if (popUp && popUp->node().ActiveSelf()) popUp->ClosePopUp();
  }
}

bool PopUp_Template::IsAnyPopUpActive() {
  return IsStandartPopUpActive() || IsAdvancedPopUpActive();
}

bool PopUp_Template::IsStandartPopUpActive() {
  const PopUp_Template* manager = ExpectManager();
  if (!manager) return false;
  for (const auto& [alias, pool] : manager->prefabsPool_) {
    for (const PopUpObject* copy : pool.copies) {
      if (copy && copy->InUse()) return true;
    }
  }
  return false;
}

bool PopUp_Template::IsAdvancedPopUpActive() {
  const PopUp_Template* manager = ExpectManager();
  return manager && std::ranges::any_of(manager->advancedPopUps_, &NamedPopUp::IsOpen);
}

bool PopUp_Template::IsAdvancedPopUpActive(std::string_view alias) {
  PopUp_Template* manager = ExpectManager();
  const NamedPopUp* named = manager ? manager->FindAdvanced(alias) : nullptr;
  return named && named->IsOpen();
}

// The multimap sorts by canvas order and keeps entries of equal order as they were inserted,
// full-screen ones first. A full-screen popup at 10, another at 0 and a standard one at 10 come
// out as 0, full-screen 10, standard 10.
std::vector<PopUp_Template::OpenPopUp> PopUp_Template::OpenPopUpsAndNodes() {
  const PopUp_Template* manager = i();
  if (!manager) return {};
  std::multimap<int, OpenPopUp> bySortOrder;
  for (const NamedPopUp& named : manager->advancedPopUps_) {
    if (!named.IsOpen()) continue;
    bySortOrder.emplace(SortOrderOf(*named.popUp), OpenPopUp{named.name, &named.popUp->node()});
  }
  for (const PopUpObject* copy : manager->node().GetAllInChildren<PopUpObject>()) {
    if (!copy->InUse()) continue;
    bySortOrder.emplace(SortOrderOf(*copy), OpenPopUp{copy->Preset()->Alias, &copy->node()});
  }
  std::vector<OpenPopUp> open;
  for (auto& [order, popUp] : bySortOrder) open.push_back(std::move(popUp));
  return open;
}

std::vector<std::string> PopUp_Template::OpenPopUps() {
  std::vector<std::string> names;
  // The returned list lives until the loop ends, so its names can be moved out.
  for (OpenPopUp& popUp : OpenPopUpsAndNodes()) names.push_back(std::move(popUp.name));
  return names;
}

}  // namespace quillet
