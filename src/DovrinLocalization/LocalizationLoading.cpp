// The part of Localization that fills a store: at once for the module, or lazily on first use.

#include "DovrinLocalization/LoadCSVLoader.h"
#include "DovrinLocalization/Localization.h"
#include "DovrinLocalization/LocalizationPrefs.h"
#include "DovrinLocalization/LocalizationRCData.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scenes.h"

namespace quillet {
namespace {

TranslationTable RemoteTable() {
  const auto& rows = RemoteConfigManager::LocalizationRCSettings().extraKeysDic;
  return LoadCSVLoader::CalculateDictAndLanguages(rows);
}

// Asks the current store's table, so that must be filled first. With useSystemDefault off, or a
// device language the table lacks, the answer is English.
Language LanguageForNewPlayer(const LocalizationPrefs& prefs) {
  const Language device = Localization::DeviceLanguage();
  const bool usable = prefs.useSystemDefault && Localization::IsLanguagePresent(device);
  return usable ? device : Localization::defaultLanguage;
}

}  // namespace

Localization& Localization::local() {
  // This overload sets `_l` before it returns, so the next line has a store, though its table is
  // still to come.
  if (!*_l) Initialize(nullptr);
  return **_l;
}

void Localization::Initialize(std::shared_ptr<LocalizationPrefs> prefs, Language chosenLanguage,
                              bool isNewProfile,
                              const std::function<void(Language)>& changeLanguageTo) {
  Initilized = false;
  if (!prefs) prefs = Resources::Load<LocalizationPrefs>(prefsPathFromResources);
  // The new store is in place before anything can fail. Without a record or a shipped table it
  // stays there with no table, `Initilized` stays false, and those waiting for AfterInitialize are
  // not called.
  SetLocal(std::make_shared<Localization>());
  local()._myPrefs = prefs;
  if (!prefs) return;
  const auto shipped = LoadCSVLoader::ReadResource(
      prefs->LocalizationCSV.empty() ? path_Resources : prefs->LocalizationCSV);
  if (!shipped) return;

  TranslationTable table = RemoteTable();
  table.Merge(*shipped);
  local().dict = std::make_shared<TranslationTable>(std::move(table));
  Initilized = true;

  // A new profile's passed language is ignored. The choice is made only now because it needs the
  // merged table.
  if (isNewProfile) {
    chosenLanguage = LanguageForNewPlayer(*prefs);
    if (changeLanguageTo) changeLanguageTo(chosenLanguage);
  }
  ChangeLanguage(chosenLanguage);
  // Needed even after ChangeLanguage, which fires nothing if the record already holds that
  // language: with English in both, this call alone brings the waiting components their first
  // translation.
  AnnounceInitialized();
}

void Localization::Initialize(Action callback) {
  Initilized = false;
  SetLocal(std::make_shared<Localization>());
  const Action finish = [callback] {
    Initilized = true;
    if (callback) callback();
    AnnounceInitialized();
  };
  Localization& store = local();
  // Runs in sequence: record, table, `finish`. The plain reference to the store holds because the
  // record's load keeps the store alive while it calls this action, and LoadCSV then takes its own
  // share.
  store.InitializeSelectedLanguage([&store, finish] { store.LoadCSV(finish); });
}

// An empty signal is put in place before the old one fires, so a handler added meanwhile is not
// part of this round.
void Localization::AnnounceInitialized() { std::exchange(*AfterInitialize, {}).Fire(); }

LocalizationPrefs* Localization::myPreferences() {
  // A waiting action means that a load is under way, so repeated calls do not pile up more.
  if (!_myPrefs && waitingForPrefs_.empty()) InitializeSelectedLanguage([] {});
  return _myPrefs.get();
}

// Each load keeps its own store alive, and fills that one even if it has been replaced meanwhile.
void Localization::InitializeSelectedLanguage(Action callback) {
  if (_myPrefs) return CallOnce(callback);
  // Queued before the load starts, so that even an immediate answer finds it. Only the first in
  // the queue starts a load; later ones share its result.
  waitingForPrefs_.push_back(std::move(callback));
  if (waitingForPrefs_.size() > 1) return;
  GenerateLoader().LoadPrefs(prefsPathFromResources, [store = shared_from_this()](auto prefs) {
    store->_myPrefs = std::move(prefs);
    // The list is emptied before the actions run, so one that queues another does not alter the
    // list being walked.
    for (Action& waiting : std::exchange(store->waitingForPrefs_, {})) CallOnce(waiting);
  });
}

void Localization::LoadCSV(Action callback) {
  GenerateLoader().LoadCSV(path_Resources, [store = shared_from_this(), callback](auto table) {
    // Without a table the store keeps what it had, and the callback still runs.
    if (table) store->dict = std::make_shared<TranslationTable>(std::move(*table));
    if (callback) callback();
  });
}

LoadCSVLoader& Localization::GenerateLoader() {
  // The loader destroys its node after its last load, so each call checks for it and makes a new
  // one if needed.
  if (!*loader) loader = Scenes::Persistent().AddChild("_LocLoader").Add<LoadCSVLoader>();
  return **loader;
}

}  // namespace quillet
