/*
 * Builds an engine without the game, in a fixed order: the engine, the resource folders, the
 * services, and last Watch, which needs the Journal service to be there.
 */
#include "support/EngineTest.h"

#include "platform/desktop/LocalServices.h"
#include "platform/engine/Resources.h"

namespace quillet {

EngineTest::EngineTest() {
  clock->zoneOffset = TimeSpan{};
  Start({});
}

void EngineTest::Frames(int count) {
  constexpr double kFrameSeconds = 1 / 60.0;
  for (; count > 0; --count) {
    clock->Advance(kFrameSeconds);
    engine_->Frame(kFrameSeconds);
  }
}

// The settings are copied into the argument before Start destroys the engine they come from.
void EngineTest::Restart() { Start(Settings()); }

void EngineTest::Start(HostSettings settings) {
  engine_.emplace();
  std::vector<std::string> folders = Paths::AssetFolders();
  // The test's own folder goes in front of the shipped ones, so that its files can stand in for
  // theirs.
  folders.insert(folders.begin(), resourceFolder.Path());
  Resources::SetFolders(std::move(folders));
  ProvideLocalServices({dataFolder.Path(), std::move(settings), clock});
  Watch();
}

}  // namespace quillet
