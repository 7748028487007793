/*
 * Runs the consent start-up and the later change of mind from the settings. InitializeCMP first
 * stores an answer carried over from an old profile, then lets the platform decide; if its verdict
 * does not apply, a routine settles the classic rules, with a popup where needed. Both paths set
 * universalResponse through Publish before Ready is reported. Answers last in the profile, while
 * the outcome, the platform's data and the applied rules are held per run. OnDemandRuleUpdate
 * relies on that state to choose between platform and classic popup, so it belongs after start-up.
 */
#include "services/consent/OstrelCMPManager.h"

#include "Ads/AdManager.h"
#include "foundation/RemoteConfig/RemoteConfigManager.h"
#include "foundation/device/OstrelDeviceUtils.h"
#include "foundation/events/ServiceEvents.h"
#include "foundation/persistence/Profile.h"
#include "foundation/time/TimeSystem.h"
#include "foundation/trace/Trace.h"
#include "platform/engine/Log.h"
#include "platform/engine/Service.h"
#include "platform/services/HeaderBidding.h"
#include "services/consent/CMPUtils.h"
#include "services/consent/CMP_ActionManager.h"
#include "services/consent/CMP_Actions.h"
#include "services/consent/ClassicRules.h"
#include "services/consent/GoogleCMP.h"
#include "services/consent/OstrelCMP_PopUp.h"
#include "services/consent/PlatformRules.h"
#include "ui/PopUps/PopUp.h"

namespace quillet::OstrelCMP {
namespace {

const CMP_RCData& Settings() { return RemoteConfigManager::CMP_RCSettings(); }

Data::CMP_ProfileData& profileData() { return Profile::instance()->CMPProfileData(); }

// Anything but kConsent counts as no consent. The EU and CCPA flags follow the alias of the
// answered rule, not the player's region.
CMP_UniversalResponse OutcomeOf(const CMP_Response& response) {
  return {.alias = response.alias,
          .hasConsent = response.response == CMP_Response::kConsent,
          .isEUUser = response.alias == Settings().gdprAlias,
          .isCCPAUser = response.alias == Settings().ccpaAlias,
          .isNew = response.isNew};
}

// Shows the rule's popup and waits. A popup that does not open, or is hidden, gives no answer.
Routine Ask(CMP_Rule rule, std::optional<int>& answer) {
  Object listener;
  // The callback writes through a reference into the caller's frame, so `answer` must outlive this
  // routine; callers see to that by awaiting it.
  UI::OstrelCMP_PopUp::OnClosed->Add(&listener,
                                     [&answer](const std::string&, int given) { answer = given; });
  // The parameters must be in place before the popup opens, since it hides itself when it finds
  // none.
  UI::OstrelCMP_PopUp::SetParameters(rule.PopUpData());
  PopUp::ShowAdvancedPopUp(OstrelCMPManager::CMP_POPUP_NAME);
  while (PopUp::IsAdvancedPopUpActive(OstrelCMPManager::CMP_POPUP_NAME)) co_await NextFrame();
}

// Rules that make no sense decide nothing.
std::optional<ClassicRules::Decision> TryToManageRules() {
  try {
    return ClassicRules(Settings(), profileData(), OstrelCMPManager::RegionIsoCode()).ManageRules();
  } catch (const std::exception& error) {
    Trace::LogErrorFormat("CMP Failed when Managing Rules\n{} {}", error.what(), Log::StackText());
    // With no decision the outcome stays empty, and ClassicCMPInit still goes on to ApplyRule and
    // its callback.
    return std::nullopt;
  }
}

}  // namespace

const std::string& OstrelCMPManager::CMP_GDPR_ALIAS() { return Settings().gdprAlias; }

const std::string& OstrelCMPManager::CMP_CCPA_ALIAS() { return Settings().ccpaAlias; }

const std::string& OstrelCMPManager::CMP_CALIFORNIA_REGIONCODE() {
  return Settings().californiaRegionCode;
}

bool OstrelCMPManager::IsGoogleCMPActiveInRules() {
  return std::ranges::any_of(Settings().rules, &CMP_Rule::HandledByGoogleCMP);
}

std::string OstrelCMPManager::RegionIsoCode() {
  const RegionData* region = TimeSystem::GetRegionData();
  return region ? region->ISOCode() : "";
}

RegionData::RegionDataType OstrelCMPManager::RegionDataType() {
  const RegionData* region = TimeSystem::GetRegionData();
  return region ? region->DataType() : RegionData::RegionDataType::Unknown;
}

bool OstrelCMPManager::IsEUUserDevice() { return OstrelDeviceUtils::isEuUser(); }

bool OstrelCMPManager::IsCurrentResponseSet() {
  // The profile is tested first because profileData() dereferences it.
  return Profile::instance() && profileData().IsCurrentResponseSet();
}

CMP_Response OstrelCMPManager::CurrentResponse() {
  return IsCurrentResponseSet() ? profileData().GetCurrentResponse() : CMP_Response();
}

bool OstrelCMPManager::IsEUUser() {
  // A current answer outranks the device: a player whose current answer is to the CCPA rule is no
  // EU user, even on a device that says it is in the EU.
  return IsCurrentResponseSet() ? CurrentResponse().alias == CMP_GDPR_ALIAS() : IsEUUserDevice();
}

bool OstrelCMPManager::IsCCPAUser() {
  if (IsCurrentResponseSet()) return CurrentResponse().alias == CMP_CCPA_ALIAS();
  return RegionIsoCode() == CMP_CALIFORNIA_REGIONCODE();
}

void OstrelCMPManager::InitializeCMP(const OstrelInitParameters& parameters) {
  const auto finish = [parameters](const std::string& text) {
    parameters.FireOstrelCallback(OstrelInitStatus::Ready, {}, text);
  };
  // Has to come before any rule is checked, so that the carried-over answer is already current and
  // the player's old choice is taken into account.
  AdaptResponseNow();
  // The label tells what the rules ask for, not who decides in the end: after "ump" the classic
  // rules still run if the platform's verdict does not apply.
  parameters.FireOstrelCallback(OstrelInitStatus::Plugin_Started, {},
                                IsGoogleCMPActiveInRules() ? "ump" : "classic");
  const auto afterPlatform = [=](const PlatformVerdict& verdict) {
    if (verdict.applied) ApplyPlatformVerdict(verdict);
    if (verdict.wasPopUp) parameters.FireOstrelCallback(OstrelInitStatus::User_Finished);
    if (verdict.applied) return finish(verdict.error);
    // bind_front copies the error text, so the routine can still report it with Ready when the
    // verdict is gone.
    StartTask(ClassicCMPInit(std::bind_front(finish, verdict.error), parameters));
  };
  PassCMPControlToGoogle(afterPlatform, parameters, /*runForSettings=*/false);
}

void OstrelCMPManager::AdaptFromOld() {
  using enum OstrelGDPR::GDPRAnswerEnum;
  const auto old = Profile::instance()->GDPRAnswer;
  // The number is kept as it is and later becomes the response, 1 for AnswerYes and 2 for
  // AnswerNo, so the order of that enum matters here. NoAnswer leaves nothing to carry over.
  if (old == AnswerYes || old == AnswerNo) adaptedGDPRResponse = static_cast<int>(old);
}

void OstrelCMPManager::AdaptResponseNow() {
  const CMP_Rule* rule = Settings().GetRule(CMP_GDPR_ALIAS());
  if (!*adaptedGDPRResponse || !rule) return;
  const std::string region = RegionIsoCode();
  CMP_Response response{.alias = rule->alias,
                        .response = **adaptedGDPRResponse,
                        .userRegion = region,
                        .isPermanent = true};
  // Where the rule does not match the region, regionApplied is left unset and the answer is made
  // current all the same.
  Guarded([&] {
    if (const auto match = FilterOneRule(*rule, region))
      response.regionApplied = match->RegionApplied;
  });
  profileData().SetResponseAsCurrent(response);
}

Routine OstrelCMPManager::ClassicCMPInit(Action callback, OstrelInitParameters parameters) {
  CMP_Response outcome;
  if (RegionDataType() == RegionData::RegionDataType::Unknown) {
    co_await OfflineGDPRException();
    // Still empty if the player was not asked or gave no answer; ApplyRule then falls back on the
    // default actions.
    outcome = CurrentResponse();
  } else {
    co_await CheckForPopUpOrFinish(parameters, outcome);
  }
  Guarded([&outcome] { ApplyRule(outcome); });
  // Comes last, so that Ready follows the actions and the published outcome.
  callback();
}

Routine OstrelCMPManager::CheckForPopUpOrFinish(OstrelInitParameters parameters,
                                                CMP_Response& outcome) {
  std::optional<ClassicRules::Decision> decision = TryToManageRules();
  if (!decision) co_return;
  parameters.FireOstrelCallback(OstrelInitStatus::Plugin_Finished, {},
                                decision->ask ? "Classic PopUp" : "Classic No PopUp");
  std::optional<CMP_Response> answer;
  if (decision->ask) {
    parameters.FireOstrelCallback(OstrelInitStatus::Waiting_For_User);
    co_await ShowPopUpRoutine(*decision->ask, answer);
    parameters.FireOstrelCallback(OstrelInitStatus::User_Finished);
  }
  const bool isNonResident = decision->nonResidentResponse.has_value();
  // A visitor's answer joins the list without becoming current, so the answer from the player's
  // resident rule is still there after the trip.
  if (answer) profileData().AddResponseToList(*answer, /*isCurrent=*/!isNonResident);
  // A fresh answer wins, then the visitor's stored one, then the current one. If the popup closes
  // unanswered and no visitor rule governs, the current answer is used.
  outcome = answer.value_or(decision->nonResidentResponse.value_or(CurrentResponse()));
}

// A device that says it is in the EU is asked even while its region is unknown.
Routine OstrelCMPManager::OfflineGDPRException() {
  const CMP_Rule* gdpr = Settings().GetRule(CMP_GDPR_ALIAS());
  if (!gdpr || !IsEUUserDevice() || IsCurrentResponseSet()) co_return;
  std::optional<CMP_Response> answer = profileData().GetResponseFromList(gdpr->alias);
  // Zero counts as unanswered: the entry is dropped and the player is asked. Any other stored
  // answer becomes current without a popup.
  if (answer->response == 0) {
    const FilteredRule rule{*gdpr, kEU};
    profileData().DeleteResponseFromList(gdpr->alias);
    answer.reset();
    co_await ShowPopUpRoutine(rule, answer);
    // The region is unknown on this path, so the answer is filed under the EU as a whole.
    if (answer) answer->userRegion = kEU;
  }
  if (answer) profileData().SetResponseAsCurrent(*answer);
}

Routine OstrelCMPManager::ShowPopUpRoutine(FilteredRule rule, std::optional<CMP_Response>& answer) {
  // The popups may have only just started, and their first pass takes two frames.
  co_await NextFrame();
  co_await NextFrame();
  std::optional<int> given;
  co_await Ask(rule.Rule, given);
  // An unanswered popup is neither listed as opened nor announced, and `answer` stays empty.
  if (!given) co_return;
  CMP_Popups_Opened->push_back(rule.Rule.alias);
  answer = CMP_Response::CreateResponse(rule.Rule, *given, rule.RegionApplied, RegionIsoCode(),
                                        /*forcePermanent=*/true);
  AnnounceAnswer(*answer);
}

void OstrelCMPManager::AnnounceAnswer(const CMP_Response& response) {
  // The event carries a pointer to the caller's response, so a listener that wants to keep it has
  // to copy it.
  GEvent_CMP_RuleUpdated{.Response = &response, .IsGDPR = response.alias == CMP_GDPR_ALIAS()}
      .FireEvent();
}

void OstrelCMPManager::ApplyRule(const CMP_Response& response) {
  using Actions::CMP_ActionManager;
  // Set ahead of the actions so that UniversalResponse() is not null while they run. Publish sets
  // it again afterwards and fires the event, which listeners thus hear once the actions are done.
  universalResponse = OutcomeOf(response);
  Trace::Log("CMP: (classic) UniversalResponse is: " + UniversalResponse()->ToString());

  CMP_ActionManager::List actions;
  if (Settings().ContainsRule(response.alias)) {
    // Works on a copy, because the response is written into the rule and the settings are shared.
    CMP_Rule rule = *Settings().GetRule(response.alias);
    rule.Response = response;
    RulesApplied = CMP_ActionManager::GetActionObjects({rule}, actions);
  } else {
    // The consent given here only selects the default actions; what is published still comes from
    // `response`. RulesApplied is not touched, so this branch adds no rule for the privacy button
    // to ask about.
    actions = CMP_ActionManager::GetActionObjects(
        Settings().default_actionList, {.alias = "default", .response = CMP_Response::kConsent});
  }
  for (const auto& action : actions) action->DoAction();
  Publish(OutcomeOf(response), /*byPlatform=*/false);
}

void OstrelCMPManager::Publish(CMP_UniversalResponse outcome, bool byPlatform) {
  universalResponse = outcome;
  // A stored answer that is merely reused changes the outcome without an event.
  if (outcome.isNew)
    GEvent_CMP_UniversalUpdate{.IsUMP = byPlatform, .Response = &outcome}.FireEvent();
}

void OstrelCMPManager::ApplyPlatformVerdict(const PlatformVerdict& verdict) {
  // From here on HandledByGoogleCMP() is true, which sends the privacy button to the platform. It
  // is set before Publish, so listeners to the event already find the data.
  _consentData = verdict.data;
  Publish({.alias = verdict.isEU ? "UMP_Response_GDPR" : "UMP_Response",
           .hasConsent = verdict.data.CanShowNonPersonalizedAds_Google(),
           .isEUUser = verdict.isEU,
           .isNew = verdict.wasPopUp},
          /*byPlatform=*/true);
  Trace::Log("CMP: (ump) UniversalResponse is: " + UniversalResponse()->ToString());
  // A copy that is there already must follow the player's change of mind, wherever that happens.
  if (verdict.wasPopUp && (IsEUUserDevice() || IsEUUser())) {
    Guarded([&verdict] { AddGDPRfromUMPIntoClassic(verdict.data); });
  }
}

// Header bidding reads only the classic answer.
void OstrelCMPManager::AddGDPRfromUMPIntoClassic(const OstrelUMPData& data) {
  const CMP_Rule* rule = Settings().GetRule(CMP_GDPR_ALIAS());
  if (!rule) return;
  const std::string region = RegionIsoCode();
  const std::optional<FilteredRule> match = FilterOneRule(*rule, region);
  // Stricter than the published outcome, which accepts non-personalized ads. A player who allows
  // only those has hasConsent true there, but a refusal in the classic answer.
  const int answer =
      data.CanShowPersonalizedAds_Google() ? CMP_Response::kConsent : CMP_Response::kRefusal;
  // Without a match the region code itself serves as the applied region, and the log line marks
  // this with "(2)".
  const auto response = CMP_Response::CreateResponse(
      *rule, answer, match ? match->RegionApplied : region, region, false);
  profileData().SetResponseAsCurrent(response);
  Trace::LogFormat("CMP: Added UMP GDPR response into Classic Response{}:\n{}", match ? "" : "(2)",
                   response.ToString());
}

bool OstrelCMPManager::IsOnDemandPopUpAvalaible() {
  // One applied classic rule is enough. The library is asked only when its verdict has been
  // applied in this run.
  return !RulesApplied->empty() ||
         (HandledByGoogleCMP() && GoogleCMP::IsPrivacySettingsButtonRequired());
}

void OstrelCMPManager::OnDemandRuleUpdate(std::function<void(const CMP_Response&)> callback) {
  // An empty callback is replaced so that the paths below can call it without testing it.
  if (!callback) callback = [](const CMP_Response&) {};
  if (!IsOnDemandPopUpAvalaible()) return callback({});
  if (!HandledByGoogleCMP()) {
    StartTask(AskAgain(std::move(callback)));
    return;
  }
  const auto afterPlatform = [callback](const PlatformVerdict& verdict) {
    // If the verdict does not apply, the earlier outcome stands and the callback still runs.
    if (verdict.applied) ApplyPlatformVerdict(verdict);
    if (verdict.applied && !verdict.data.CanShowPersonalizedAds_Google()) TellBiddingOfRefusal();
    callback({});
  };
  PassCMPControlToGoogle(afterPlatform, {}, /*runForSettings=*/true);
}

// A consent given here counts from the next start on; a refusal counts at once.
Routine OstrelCMPManager::AskAgain(std::function<void(const CMP_Response&)> callback) {
  // RulesApplied has an entry here, because the caller has checked that a popup is available and
  // that the platform is not in charge. Only the first rule is asked again.
  const CMP_Rule* rule = Settings().GetRule(RulesApplied->front());
  CMP_Response response = profileData().GetResponseFromList(RulesApplied->front());
  std::optional<int> given;
  // Without both the rule and a stored answer nothing is asked, and the callback gets an empty
  // response.
  if (rule && !response.alias.empty()) co_await Ask(*rule, given);
  if (!given) co_return callback({});

  response.response = *given;
  response.userRegion = RegionIsoCode();
  // isNew makes Publish fire its event, so listeners hear of a changed mind even where the answer
  // is the same as before.
  response.isPermanent = response.isNew = true;
  profileData().SetResponseAsCurrent(response);
  AnnounceAnswer(response);
  // An answer was given, so `rule` was tested above and is not null.
  if (response.response != CMP_Response::kConsent) ApplyRefusal(*rule, response);
  Publish(OutcomeOf(response), /*byPlatform=*/false);
  callback(response);
}

// Runs what the rule does for this answer at once: its ad flags, no-ads block and reports. The
// rules that the start-up applied stay listed, so that the privacy button stays too.
void OstrelCMPManager::ApplyRefusal(CMP_Rule rule, const CMP_Response& response) {
  rule.Response = response;
  Actions::CMP_ActionManager::List actions;
  Actions::CMP_ActionManager::GetActionObjects({rule}, actions);
  for (const auto& action : actions) action->DoAction();
  if (*Actions::CMP_Action_MaxCCPAConsent::IsCCPAActive) {
    Actions::CMP_Action_MaxCCPAConsent::CheckMetaLDU();
  }
  // Only a refusal of the GDPR rule is passed on; one under another alias leaves header bidding as
  // it is.
  if (response.alias == CMP_GDPR_ALIAS()) TellBiddingOfRefusal();
}

// Header bidding hears of the answer when it starts, and of a refusal at once.
void OstrelCMPManager::TellBiddingOfRefusal() {
  if (*AdManager::IsAmazonSetUp) Service<HeaderBidding>().SetExplicitConsent(false);
}

}  // namespace quillet::OstrelCMP
