/*
 * Changes the scene in two routines. Load brings the next scene to the brink of activation, and
 * FinishOperation activates it and leaves the lifting of the overlay to AfterStart. Each hands
 * over through a continuation that a subclass may call later but has to call, or the overlay stays
 * up and LoadScene turns down further requests.
 */
#include "game/GameFlow/LoadingScreenManager_Template.h"

#include "platform/engine/Scenes.h"

namespace quillet {
namespace {

constexpr float kLoadedProgress = 0.9f;  // where a load waits for its activation
constexpr int kFramesBeforeLoading = 3;  // so that the overlay is seen first

}  // namespace

void LoadingScreenManager_Template::OnCreated() {
  node().KeepAcrossScenes();
  SceneThings->SetActive(false);
  if (!*instance) instance = this;
}

bool LoadingScreenManager_Template::isActive() { return *instance && (*instance)->isLoading(); }

float LoadingScreenManager_Template::operationProgress() const {
  // Raw progress of 0.45 reads as 0.5, and 0.9 as 1, because the load halts there until activation
  // is allowed.
  return operation_ ? Clamp01(operation_->progress / kLoadedProgress) : 0;
}

void LoadingScreenManager_Template::LoadScene(const std::string& sceneToLoadName, Action callback) {
  if (!*instance || isActive() || sceneToLoadName.empty()) return;
  (*instance)->Init(sceneToLoadName, std::move(callback));
}

void LoadingScreenManager_Template::LoadScene(int sceneToLoad, Action callback) {
  LoadScene(Scenes::NameAt(sceneToLoad), std::move(callback));
}

void LoadingScreenManager_Template::Init(const std::string& sceneName, Action callback) {
  localCallback_ = std::move(callback);
  Scenes::OnUnloaded().Add(this, &LoadingScreenManager_Template::Firecallback);
  // The visible overlay marks the manager as busy during the frames before operation_ exists.
  SceneThings->SetActive(true);
  StartRoutine(Load(sceneName));
}

void LoadingScreenManager_Template::Firecallback() {
  // Unsubscribes before the callback runs, so that a later unload does not fire it again.
  Scenes::OnUnloaded().RemoveAll(this);
  CallOnce(localCallback_);
}

Routine LoadingScreenManager_Template::Load(std::string sceneName) {
  ShowLoadingVisuals();
  for (int frame = 0; frame < kFramesBeforeLoading; ++frame) co_await NextFrame();

  operation_ = Scenes::LoadAsync(std::move(sceneName));
  operation_->allowActivation = false;
  float shown = 0;
  while (!operation_->done && operation_->progress < kLoadedProgress) {
    if (!NearlyEqual(shown, operationProgress())) LoadingVisualsUpdate(operationProgress());
    shown = operationProgress();
    co_await NextFrame();
  }
  ShowCompletionVisuals([this] { StartRoutine(FinishOperation()); });
}

Routine LoadingScreenManager_Template::FinishOperation() {
  co_await Seconds(delay);
  BeforeStart();
  operation_->allowActivation = true;
  co_await NextFrame();
  AfterStart([this] {
    SceneThings->SetActive(false);
    operation_ = nullptr;
  });
}

}  // namespace quillet
