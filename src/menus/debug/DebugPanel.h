#pragma once

#include "foundation/persistence/LevelProfile.h"
#include "platform/engine/Node.h"

namespace quillet {

class Text;

// Lets a developer fake the level history up to a chosen level.
class DebugPanel_Template : public Component {
 public:
  bool dontDestroyOnLoad = false;
  Ref<Node> MainPanel;
  Ref<Text> FakeInput;

  void DebugPanel_Activate() { MainPanel->SetActive(!MainPanel->ActiveSelf()); }
  void DebugPanel_FakeLevels();
  virtual void FakeLevels(int levelToFakeTo);  // saves nothing

  void OnStart() override;

 protected:
  virtual LevelProfile Fake_ModifyLevelProfile(LevelProfile profile) = 0;
};

class DebugPanel : public DebugPanel_Template {
 protected:
  LevelProfile Fake_ModifyLevelProfile(LevelProfile profile) override { return profile; }
};

}  // namespace quillet
