/*
 * Loads the database and accent records at start-up and ties the level order to remote updates.
 * Each module reports through its callback, and those that load do so after handing their record
 * over, so that whatever waits for them finds the data in place.
 */
#include "game/ScriptableBBDD/LevelDataModules.h"

#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "game/ScriptableBBDD/AccentsDictionary.h"
#include "game/ScriptableBBDD/ReorderDic.h"
#include "game/ScriptableBBDD/ScriptableBBDD.h"

namespace quillet {

void ScriptableBBDDInitializer::Initialize(const OstrelInitParameters& parameters) {
  parameters.ScriptableObjectLoaderHelper<ScriptableBBDD>(
      BBDDManager::prefsPathFromResources, [ready = parameters.Callback](auto record) {
        BBDDManager::Use(record);
        ready();
      });
}

void ReorderDicInitializer::Initialize(const OstrelInitParameters& parameters) {
  // There is nothing to load, so the module is ready as soon as it has subscribed.
  RemoteConfigManager::OnUpdated->Add(&ReorderDic::ForgetOrders);
  parameters.Callback();
}

void AccentsDictionaryInitializer::Initialize(const OstrelInitParameters& parameters) {
  parameters.ScriptableObjectLoaderHelper<AccentsSettings>(
      AccentsDictionary::pathFromResources, [ready = parameters.Callback](auto record) {
        AccentsDictionary::InitAccents(record.get());
        ready();
      });
}

}  // namespace quillet
