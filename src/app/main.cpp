/*
 * Runs the game in a desktop window. RunProgram calls Play once the options are good; Play first
 * does the steps whose failure the player should see, then sets up the engine and its services,
 * starts the game and stays in the window's loop until that ends.
 */
#include <optional>
#include <random>

#include "app/Options.h"
#include "app/StartGame.h"
#include "platform/desktop/AssetFolders.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/LargeBuffers.h"
#include "platform/desktop/LocalServices.h"
#include "platform/desktop/OpenAlSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Service.h"
#include "platform/services/Files.h"
#include "platform/ui/Font.h"

namespace quillet {
namespace {

void Play(const Options& options) {
  ReturnLargeBuffersWhenFreed();
  DesktopWindow::ConnectToDisplay();
  // Declared outside the try block to last for the whole run. Destruction goes in reverse, so the
  // engine goes first, then the window, and the lock on the data folder is let go last.
  std::optional<DataFolderLock> lock;
  std::optional<DesktopWindow> window;
  std::vector<std::string> assets;
  try {
    assets = FindAssetFolders();
    OfferOpenAlSettings(assets.front());
    lock.emplace(options.dataFolder);
    window.emplace(options.size);
  } catch (const std::exception& failure) {
    DesktopWindow::ShowWhyItCannotStart(failure.what());
    // Thrown on so that RunProgram also prints it and exits with 1.
    throw;
  }

  Engine engine;
  PrintEngineLog();
  Resources::SetFolders(assets);
  Fonts::SetFallbackFolders(FindTypefaceFolders());
  // A fresh seed for each run; `options.seed` is for the driver and is not read here.
  Random::Seed(std::random_device()());
  ProvideLocalServices({.dataFolder = options.dataFolder,
                        .settings = options.settings,
                        .clock = std::make_shared<SystemClock>(),
                        .reachesOutside = true});
  window->AttachWhenOpen();
  StartGame();
  window->Run(engine);
  // What the quit saved is on the disk before the window goes, and its failures are heard.
  Service<Files>().Finish();
}

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  return quillet::RunProgram(quillet::Program::kGame, argc, argv, quillet::Play);
}
