#pragma once

#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/PerRun.h"

namespace quillet {

struct SceneLoad;

// An overlay that covers a change of scene, and lives for the whole run. It loads the next scene in
// the background; a subclass says what is shown meanwhile, and when the overlay may go.
class LoadingScreenManager_Template : public Component {
 public:
  Ref<Node> SceneThings;  // the overlay
  float delay = 1;        // from the end of the loading to the activation of the scene

  // Ignored without a loading screen, and while it is busy. The callback runs once the old scene
  // has been unloaded.
  static void LoadScene(const std::string& sceneToLoadName, Action callback = {});
  static void LoadScene(int sceneToLoad, Action callback = {});
  static bool isActive();  // a change of scene is being covered

  bool isLoading() const { return operation_ || SceneThings->ActiveSelf(); }
  float operationProgress() const;  // from 0 to 1

  void OnCreated() override;

 protected:
  virtual void BeforeStart() {}  // just before the new scene wakes
  virtual void AfterStart(Action Continua) { Continua(); }
  virtual void ShowLoadingVisuals() {}
  virtual void LoadingVisualsUpdate(float /*progress*/) {}
  virtual void ShowCompletionVisuals(Action Continua) { Continua(); }

 private:
  void Init(const std::string& sceneName, Action callback);
  Routine Load(std::string sceneName);
  Routine FinishOperation();
  void Firecallback();

  static inline PerRun<Ref<LoadingScreenManager_Template>> instance;

  std::shared_ptr<SceneLoad> operation_;
  Action localCallback_;
};

}  // namespace quillet
