/*
 * Carries out the consent actions. A doAction here reads the text parameters of its action data
 * and turns them into a call on analytics or ad mediation; consent text it cannot read leads to no
 * such call. The CCPA action also leaves its result in per-run fields, and CheckMetaLDU later
 * turns these into the social network's data limits, so the action has to run before that check.
 */
#include "services/consent/CMP_Actions.h"

#include "foundation/trace/Trace.h"
#include "platform/engine/Service.h"
#include "platform/engine/Strings.h"
#include "platform/services/AdMediation.h"
#include "platform/services/SocialNetwork.h"
#include "services/Analytics/Analytics_Template.h"
#include "services/consent/OstrelCMPManager.h"

namespace quillet::OstrelCMP::Actions {
namespace {

constexpr char METALDU_HEADER[] = "META_LDU:";

// "2" gives true, "0" and "-1" give false, and "maybe" gives nothing, so a caller can tell a
// refusal from text it cannot read.
std::optional<bool> ParseConsent(std::string_view text) {
  if (Strings::EqualIgnoringCase(Strings::Trim(text), "true")) return true;
  if (Strings::EqualIgnoringCase(Strings::Trim(text), "false")) return false;
  if (const auto number = Strings::ParseInt(text)) return *number > 0;
  return std::nullopt;
}

// Empty unless every piece is a number.
std::vector<int> ParseNumbers(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : Strings::Split(text, ",")) {
    const std::optional<int> number = Strings::ParseInt(piece);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<MetaLDUOptions> ParseOption(const std::string& item) {
  // "US-CO{LDU,1,1001}" loses its closing brace and splits into "US-CO" and "LDU,1,1001", which
  // become the region, the parameter string, country 1 and state 1001. Values after the third are
  // ignored.
  const std::vector<std::string> halves = Strings::Split(Strings::Replace(item, "}", ""), "{");
  if (halves.size() < 2 || halves[0].empty()) return std::nullopt;
  const std::vector<std::string> values = Strings::Split(halves[1], ",");
  if (values.size() < 3 || values[0].empty()) return std::nullopt;
  const auto country = Strings::ParseInt(values[1]);
  const auto state = Strings::ParseInt(values[2]);
  if (!country || !state) return std::nullopt;
  return MetaLDUOptions{halves[0], values[0], *country, *state};
}

MetaLDUOptions ManualMetaLDU(const std::string& region) {
  constexpr int kUnitedStates = 1;
  constexpr int kCalifornia = 1000, kColorado = 1001, kConnecticut = 1002;
  // A region other than these two gets California's number: "US-CA" and "US-TX" both give 1000.
  const int state = region == "US-CO" ? kColorado : region == "US-CT" ? kConnecticut : kCalifornia;
  return {region, "LDU", kUnitedStates, state};
}

}  // namespace

// Reads ActionData and not data, which the base class has already taken over by the move.
CMP_Action_AddExtras::CMP_Action_AddExtras(CMP_ActionData data, CMP_Response response)
    : CMP_Action_MediationConsent(std::move(data), std::move(response)),
      validAdTypes(ParseNumbers(ActionData.parameter3)) {
  if (!validAdTypes.empty()) return;
  Trace::LogFormat("CMP Actions: Add_Extra cannot split \"{}\", defaulting...",
                   ActionData.parameter3);
  validAdTypes = ParseNumbers(defaultValidAdTypes);
}

void CMP_Action_TrowAnalytic::doAction() {
  if (!ActionData.parameter1.empty()) Analytics_Template::LaunchCustomEvent(ActionData.parameter1);
}

void CMP_Action_MaxGDPRConsent::doAction() {
  const std::optional<bool> consent = ParseConsent(ActionData.parameter1);
  if (consent) Service<AdMediation>().SetHasUserConsent(*consent);
}

std::vector<MetaLDUOptions> MetaLDUOptions::FromString(std::string text) {
  if (text.starts_with(METALDU_HEADER)) text = Strings::Replace(text, METALDU_HEADER, "");
  std::vector<MetaLDUOptions> options;
  for (const std::string& item : Strings::Split(text, "|")) {
    if (const auto option = ParseOption(item)) options.push_back(*option);
  }
  return options;
}

void CMP_Action_MaxCCPAConsent::doAction() {
  // Set before the text is read: with unreadable consent the rule still counts as active, while
  // the two other fields keep their earlier values.
  IsCCPAActive = true;
  const std::optional<bool> consent = ParseConsent(ActionData.parameter1);
  if (!consent) return;
  LDUOptions = MetaLDUOptions::FromString(ActionData.parameter2);
  Service<AdMediation>().SetDoNotSell(!*consent);
  IsCCPAConsent = *consent;
}

void CMP_Action_MaxCCPAConsent::CheckMetaLDU() {
  auto& network = Service<SocialNetwork>();
  if (!IsCCPAActive || IsCCPAConsent) return network.SetDataProcessingOptions({});
  // Reached when CCPA applies without consent. The region is the one the rule matched under, and
  // an exact match in the listed options wins over the built-in ones.
  const std::string region = OstrelCMPManager::CurrentResponse().regionApplied;
  const auto listed = std::ranges::find(*LDUOptions, region, &MetaLDUOptions::Region);
  const MetaLDUOptions limit = listed != LDUOptions->end() ? *listed : ManualMetaLDU(region);
  network.SetDataProcessingOptions({{limit.ParameterString}, limit.Country, limit.State});
}

}  // namespace quillet::OstrelCMP::Actions
