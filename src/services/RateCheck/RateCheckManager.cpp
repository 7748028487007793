/*
 * Decides whether a level should ask for a rating, and in which form. MayAsk applies the
 * conditions common to both forms, then the remote settings choose between the store's review,
 * bound to a date and a minimum level, and a pop-up on listed levels. The review path answers the
 * level at once, the pop-up only when the player has chosen. Both hide the banner through
 * BeginAsking, and the action it returns brings the banner back.
 */
#include "services/RateCheck/RateCheckManager.h"

#include "Ads/AdManager.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/device/DeviceContext.h"
#include "foundation/device/OstrelAndroidUtils.h"
#include "foundation/events/ControllerEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/trace/Trace.h"
#include "game/GameFlow/GameFlow.h"
#include "game/level/LevelSession.h"
#include "platform/engine/Strings.h"
#include "services/RateCheck/InAppRateManager.h"
#include "services/RateCheck/RateCheckModules.h"
#include "services/RateCheck/RateRCSettings.h"
#include "ui/PopUps/PopUp.h"

namespace quillet {
namespace {

// Marks this level as asked on, and hides the banner. Answers what brings that back, once.
Action BeginAsking() {
  // Needs a running session, which MayAsk has already made sure of.
  GameFlow::i()->CurrentSession->RatePopUpOnThisLevel = true;
  // Remembers whether the banner was up, so one that was already hidden stays hidden. Copies of
  // the returned action share this flag, and only the first call among them shows the banner.
  const auto hidden = std::make_shared<bool>(AdManager::Banner_Shown());
  AdManager::Banner_Hide();
  return [hidden] {
    if (std::exchange(*hidden, false)) AdManager::Banner_Show();
  };
}

void OpenRatingPage() {
  // Set on a yes alone. From then on MayAsk refuses the pop-up, while any other answer leaves
  // further levels free to ask.
  Profile::instance()->RatePopUpSeen = true;
  Trace::Report("Rate clicked 'yes' opening google market");
  OstrelAndroidUtils::LaunchAndroidRate();
}

}  // namespace

void RateCheckInitializer::AttachToInitialization() {
  Module::AttachToInitialization();
  RateCheckModulesManager::AttachInitialization(std::make_unique<InAppRateModule>());
  RateCheckModulesManager::AttachInitialization(std::make_unique<OldRateModule>());
}

OstrelLinker RateCheckInitializer::Link() const {
  OstrelLinker link = Module::Link();
  link._scriptingSymbols.insert(link._scriptingSymbols.end(), {{"OST_RAT"}, {"OST_RAT_IAR"}});
  return link;
}

void RateCheckManager::Initialize(const OstrelInitParameters& parameters) {
  // Captures copies of what it needs and not the manager, so it does not depend on when the
  // settings arrive.
  const auto start = [helper = focusHelper, ready = parameters.Callback](auto settings) {
    if (settings) return RateCheckModulesManager::InitializeModules(*settings, ready, helper);
    const bool exists = Resources::Locate("settings/RateModules.json").has_value();
    Trace::LogError(exists ? "RateCheck: Scriptable cannot be converted to RateCheckModulesSettings"
                           : "RateCheck: Scriptable not found");
    // Missing or unreadable settings leave the modules out, but ready is still reported so the
    // start-up can go on.
    ready();
  };
  parameters.ScriptableObjectLoaderHelper<RateCheckModulesSettings>(
      RateCheckModulesManager::prefsPathFromResources, start);
}

bool RateCheckManager::USE_IAR() {
  // A single failure of the review moves later checks to the pop-up.
  return RemoteConfigManager::Rate().isIAR && !InAppRateManager::IARFailed;
}

int RateCheckManager::IARMinLevel() { return RemoteConfigManager::Rate().iarRate.rateMinLevel; }

int RateCheckManager::DaysToNextIAR() { return RemoteConfigManager::Rate().iarRate.daysToNextRate; }

void RateCheckManager::Check(GCCheckParameters pa) {
  if (!MayAsk(pa.LevelID)) return pa.Report(false);
  if (USE_IAR()) return pa.Report(Check_IAR(pa.LevelID));  // the level does not wait for the review
  Check_OldRate(pa);
}

bool RateCheckManager::MayAsk(int level) {
  const GameFlow* flow = GameFlow::i();
  if (!DeviceContext::HasInternet() || !flow || !flow->CurrentSession) return false;
  const Profile& profile = *flow->GetProfile();
  // The two forms differ here: the review needs its manager set up, the pop-up needs a player who
  // has not yet said yes.
  if (USE_IAR() ? !InAppRateManager::Initialized : profile.RatePopUpSeen) return false;
  // Asks at most once in a session, and not on a level where the pop-up was shown before.
  return !flow->CurrentSession->RatePopUpOnThisLevel &&
         std::ranges::count(profile.RateShownAt, level) == 0;
}

bool RateCheckManager::Check_IAR(int level) {
  const bool due = Profile::instance()->LastRate() < DateTime::Now() && level >= IARMinLevel();
  // A delayed review passes even before its date or below the minimum level, because an earlier
  // level already met them.
  if (!due && !InAppRateManager::DelayedReview) return false;
  InAppRateManager::OnReview->Add(BeginAsking());
  Trace::Report("Rate IAR PopUp");
  InAppRateManager::ShowRateNow(AdvanceRateTry);
  return true;
}

void RateCheckManager::AdvanceRateTry(bool called) {
  // A review that was not launched uses up no try and leaves the date alone.
  if (!called) return;
  Profile& profile = *Profile::instance();
  ++profile.rateTrys;
  // Stores a date in the future: with 30 days, a review on 1 March blocks the next until 31 March,
  // both here and for preloading.
  profile.SetLastRate(DateTime::Now().AddDays(DaysToNextIAR()));
  GameFlow::SaveThisFrame();
}

void RateCheckManager::Check_OldRate(const GCCheckParameters& pa) {
  // Parsed at the first check that needs it and then kept, so later checks do not read the setting
  // again.
  if (!*_levels) _levels = GetLevelsFromString(RemoteConfigManager::Rate().oldRate.rateLevels);
  if (std::ranges::count(**_levels, pa.LevelID) == 0) return pa.Report(false);

  // Recorded and saved before the pop-up opens, so leaving the app without an answer does not
  // bring it back on this level.
  Profile::instance()->RateShownAt.push_back(pa.LevelID);
  GameFlow::SaveThisFrame();
  PopUp::ShowPopUp(OLD_RATE_STANDARD_POPUP,
                   [pa, restoreBanner = BeginAsking()](PopUpResponse response) {
                     // Runs once the player has answered, long after this method has returned,
                     // which is why pa is captured by value. The level gets its report only now.
                     const SmallPopupResponseEnum choice = AsChoice(response);
                     if (choice == SmallPopupResponseEnum::Yes) OpenRatingPage();
                     GEvent_Game_Rate{.Choice = choice}.FireEvent();
                     pa.Report(true);
                     Trace::Report("Rate PopUp");
                     restoreBanner();
                   });
}

std::vector<int> RateCheckManager::GetLevelsFromString(const std::string& text) {
  std::vector<int> levels;
  for (const std::string& piece : Strings::Split(text, ",")) {
    const std::optional<int> level = Strings::ParseInt(piece);
    if (!level) {
      Trace::LogErrorFormat(
          "Error al Deserializar levelsStr ¿lleva comas (,)? Error: \"{}\" is no number", piece);
      // Keeps the levels read so far and ignores the rest: "5,12,x,30" gives 5 and 12.
      break;
    }
    levels.push_back(*level);
  }
  return levels;
}

}  // namespace quillet
