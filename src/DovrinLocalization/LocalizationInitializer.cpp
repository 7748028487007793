/*
 * Loads the settings record, then starts Localization with the language from the player's profile.
 */
#include "DovrinLocalization/LocalizationInitializer.h"

#include "DovrinLocalization/Localization.h"
#include "DovrinLocalization/LocalizationPrefs.h"
#include "foundation/persistence/Profile.h"
#include "game/GameFlow/GameFlow.h"

namespace quillet {
namespace {

void StartWith(std::shared_ptr<LocalizationPrefs> prefs, Profile& profile) {
  // Runs only for a new profile and within Localization::Initialize, so holding the profile by
  // reference is enough.
  const auto remember = [&profile](Language language) {
    profile.Settings.ChosenLanguage = language;
    GameFlow::SaveThisFrame();
  };
  Localization::Initialize(std::move(prefs), profile.Settings.ChosenLanguage, profile.NewProfile,
                           remember);
}

}  // namespace

void LocalizationInitializer::Initialize(const OstrelInitParameters& parameters) {
  if (GameFlow::isInstanceNull()) return;
  // The callback is copied into the lambda, which then does not depend on `parameters`. It is
  // called after StartWith, whether or not a table could be read.
  parameters.ScriptableObjectLoaderHelper<LocalizationPrefs>(
      Localization::prefsPathFromResources, [ready = parameters.Callback](auto prefs) {
        StartWith(std::move(prefs), *GameFlow::i()->GetProfile());
        ready();
      });
}

}  // namespace quillet
