/*
 * Ties the game flow to the module loader: one step adds the component and gives it its settings,
 * and the later ones find it through GameFlow::i() to adapt the profile and to start play.
 */
#include "game/GameFlow/GameFlowModules.h"

#include "game/GameFlow/GameFlow.h"

namespace quillet {

void GameFlowInitializer_ProfileLoad::Initialize(const OstrelInitParameters& parameters) {
  const Ref flow = parameters.gameObject->Add<GameFlow>();
  // The loader's callback is handed on to the flow together with the record, so the flow decides
  // when this step is finished.
  parameters.ScriptableObjectLoaderHelper<GameBehaviour>(
      GameFlow::GameBehaviour_ResLocation,
      [flow, ready = parameters.Callback](auto record) { flow->Initialize(record, ready); });
}

void GameFlowInitializer_CheckAdaptation::Initialize(const OstrelInitParameters& parameters) {
  if (GameFlow* flow = GameFlow::i()) flow->CheckProfileAdaptation();
  // Called even when there is no flow to adapt, so that start-up goes on.
  parameters.Callback();
}

void GameFlowInitializer_StartGame::Initialize(const OstrelInitParameters& parameters) {
  GameFlow* flow = GameFlow::i();
  if (!flow) return;
  flow->StartGame([parameters](OstrelInitStatus status) { parameters.FireOstrelCallback(status); });
}

}  // namespace quillet
