/*
 * Loads the theme settings, adds the manager to the loader's node and hands them over. The
 * callback comes last, so whatever waits for this module finds the manager set up.
 */
#include "ui/BackgroundCanvas/BackgroundCanvasInitializer.h"

#include "ui/BackgroundCanvas/BackgroundCanvasManager.h"
#include "ui/BackgroundCanvas/BackgroundCanvasSettings.h"

namespace quillet {

void BackgroundCanvasInitializer::Initialize(const OstrelInitParameters& parameters) {
  parameters.ScriptableObjectLoaderHelper<BackgroundCanvasSettings>(
      BackgroundCanvasManager::prefsPathFromResources, [parameters](auto settings) {
        parameters.gameObject->Add<BackgroundCanvasManager>().Initialize(settings);
        parameters.Callback();
      });
}

}  // namespace quillet
