/*
 * Supplies the values that each type of condition is checked against and pays for collected
 * quests. A table maps a type's key to a function that reads the profile, the running session or
 * the fact that something happened at the moment of the call. QuestInitialize adds the manager to
 * the game object and starts it once its settings have loaded.
 */
#include "meta/Quests/QuestManager.h"

#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "meta/CurrencySystem/CurrencyManager.h"
#include "meta/Quests/QuestConditions.h"

namespace quillet {
namespace {

// The game flow and its current session must exist, so TILE and RUSH conditions may be checked
// only while there is a session.
const LevelSession& Session() { return *GameFlow::i()->CurrentSession; }

ValidateParameters LevelsParameters() {
  const float threshold = GameFlow::GB_LevelWonThreshold();
  return {.ParameterInt1 = Profile::instance()->GetHistory_DistinctLevelsCompleted(threshold),
          .ParameterBool1 = true};
}

ValidateParameters PageParameters() {
  return {.ParameterInt1 = Session().Parameters().ID, .ParameterBool1 = Session().PlayerWon()};
}

ValidateParameters RushParameters() { return {.ParameterBool1 = Session().PlayerWon()}; }
ValidateParameters PlayParameters() { return {}; }
// For the types that a feature asks for when their thing has happened.
ValidateParameters HappenedParameters() { return {.ParameterBool1 = true}; }

// A new type needs a row here. Without one GetParametersOfType returns null, and conditions of
// that type are not checked.
constexpr std::pair<std::string_view, QuestManager::ValidateParameterHandler> kProviders[] = {
    {QuestCondition_Levels::kType, LevelsParameters},
    {QuestCondition_Tile::kType, PageParameters},
    {QuestCondition_Rush::kType, RushParameters},
    {QuestCondition_Play::kType, PlayParameters},
    {QuestCondition_Hint::kType, HappenedParameters},
    {QuestCondition_Share::kType, HappenedParameters},
    {QuestCondition_Shop::kType, HappenedParameters},
    {QuestCondition_Flash::kType, HappenedParameters},
    {QuestCondition_SuperFlash::kType, HappenedParameters},
    {QuestCondition_Hidden::kType, HappenedParameters},
};

}  // namespace

QuestManager::ValidateParameterHandler QuestManager::GetParametersOfType(
    const std::string& type) const {
  for (const auto& [key, provider] : kProviders) {
    if (key == type) return provider;
  }
  Trace::LogError("QM: No encuentro el tipo de PARAMETRO!");
  return nullptr;
}

void QuestManager::QuestCollected(const Quest& quest) {
  Trace::LogFormat("QM: Quest Collected! {}({}) => +{}", quest._Type, quest._ID, quest._Reward);
  CurrencyAnimation animation;
  // Without a button the coins are still added, only with the default animation settings.
  if (const Node* button = *LastQuestButtonClickedByPlayer) {
    animation = {.AnimateParticles = true, .Particles_StartPoint = button->WorldPosition()};
  }
  CurrencyManager::i()->AddCurrency_UpdateUIAnimate(CurrencyManager::MONEY, quest._Reward,
                                                    animation);
}

void QuestInitialize::Initialize(const OstrelInitParameters& parameters) {
  const Ref manager(parameters.gameObject->Add<QuestManager>());
  parameters.ScriptableObjectLoaderHelper<QuestSettings>(
      QuestManager::prefsPathFromResources,
      [manager, ready = parameters.Callback](std::shared_ptr<QuestSettings> settings) {
        // Ready is reported only after Initialize, so the listeners of the stored quests are
        // connected by then.
        manager->Initialize(std::move(settings));
        ready();
      });
}

}  // namespace quillet
