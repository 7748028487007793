#include "platform/engine/Engine.h"

#include "platform/engine/Application.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Service.h"
#include "platform/engine/World.h"
// UI

namespace quillet {

Engine::Engine() { EndRun(); }

Engine::~Engine() {
  for (Node* scene : Scenes::All()) scene->Destroy();
  Scheduler::Get() = Scheduler();
  World::Get().FreeBuried();
  DropPostedActions();
  EndRun();
  DropPostedActions();
}

void Engine::Frame(double realSeconds) {
  World& world = World::Get();
  Scheduler& scheduler = Scheduler::Get();

  const int fixedSteps = Time::BeginFrame(realSeconds, Application::Paused());
  // FIT
  if (!Application::Paused()) {
    RunPostedActions();
    Scenes::AdvanceLoads();
  }
  for (int step = 0; step < fixedSteps; ++step) world.RunPhase(Phase::kFixedUpdate);
  // INPUT
  world.RunPhase(Phase::kUpdate);
  scheduler.Run();
  world.RunPhase(Phase::kAnimate);
  world.RunPhase(Phase::kLateUpdate);
  // DRAW
  scheduler.RunEndOfFrame();

  scheduler.Sweep();
  world.FreeBuried();
}

}  // namespace quillet
