/*
 * Drives a whole run: each frame passes in a fixed order through time, loads, input, component
 * phases, routines, layout, meshes and drawing, and ends by freeing what died. Engine holds no
 * state of its own; World, Scheduler and the other services carry it from frame to frame.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/PerRun.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Service.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Stage.h"

namespace quillet {

Engine::Engine() {
  BecomeMainThread();
  EndRun();
}

Engine::~Engine() {
  for (Node* scene : Scenes::All()) scene->Destroy();
  Scheduler::Get() = Scheduler();
  World::Get().FreeBuried();
  DropPostedActions();
  EndRun();
  // Repeated so that nothing posted during EndRun outlives the run.
  DropPostedActions();
}

void Engine::Frame(double realSeconds, double restedSeconds) {
  World& world = World::Get();
  Scheduler& scheduler = Scheduler::Get();

  const int fixedSteps = Time::BeginFrame(realSeconds, Application::Paused(), restedSeconds);
  Sprites::Refresh();
  Canvas::FitAll();
  if (!Application::Paused()) {
    RunPostedActions();
    Scenes::AdvanceLoads();
  }
  // BeginFrame decides the count, so one frame may hold several fixed updates or none, but has
  // exactly one kUpdate.
  for (int step = 0; step < fixedSteps; ++step) world.RunPhase(Phase::kFixedUpdate);
  Input::Dispatch();
  world.RunPhase(Phase::kUpdate);
  scheduler.Run();
  world.RunPhase(Phase::kAnimate);
  world.RunPhase(Phase::kLateUpdate);
  Layout::ForceAll();
  Graphic::BuildDirtyMeshes();
  Stage::Present();
  scheduler.RunEndOfFrame();

  scheduler.Sweep();
  world.FreeBuried();
}

double Engine::IdleSeconds() const {
  // Any one of these makes the answer 0; otherwise the soonest of the three waits wins.
  if (Application::QuitRequested() || HasPostedActions() || Scenes::Loading() ||
      Input::HasPendingEvents() || !Input::Touches().empty() || Sprites::Decoding() ||
      !Stage::Presented()) {
    return 0;
  }
  return std::min(
      {World::Get().IdleSeconds(), Scheduler::Get().IdleSeconds(), Stage::SecondsUntilTidy()});
}

}  // namespace quillet
