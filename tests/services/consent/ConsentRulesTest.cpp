/*
 * Checks the rules that decide whether a player is asked for consent, which stored answer holds,
 * and which actions and ads follow. StartIn plays one start: ClassicRules weighs the settings
 * against the stored answers and the region, and if it wants to ask, the given answer is stored.
 * Both settings and answers live in the fixture, so several calls in one test form a history of
 * starts, and a test empties the answers to get a new player. The other tests call the region
 * filter, the actions and the platform's data directly.
 */
#include "platform/engine/Resources.h"
#include "services/consent/CMPUtils.h"
#include "services/consent/CMP_ActionManager.h"
#include "services/consent/CMP_Actions.h"
#include "services/consent/ClassicRules.h"
#include "services/consent/ConsentRegions.h"
#include "services/consent/OstrelUMPData.h"
#include "support/EngineTest.h"

namespace quillet::OstrelCMP {
namespace {

using testing::ElementsAre;

CMP_Rule Rule(std::string alias, std::vector<std::string> codes, bool forResidents = true) {
  return {.alias = alias,
          .regionCodes = codes,
          .popUpData = CMP_PopUpParameters(),
          .isForResidents = forResidents};
}

class ConsentRulesTest : public EngineTest {
 protected:
  // One start in that region, where the player gives `answer` if asked. Tells what happened.
  std::string StartIn(const std::string& region, int answer = 1) {
    // Does more than read: a start can also switch the current answer or bring its stored region
    // up to date.
    const ClassicRules::Decision decision = ClassicRules(settings, answers, region).ManageRules();
    // Without a question, a visitor's response goes before the stored current one.
    if (!decision.ask)
      return "holds " + decision.nonResidentResponse.value_or(answers.GetCurrentResponse()).alias;
    const FilteredRule& asked = *decision.ask;
    answers.AddResponseToList(
        CMP_Response::CreateResponse(asked.Rule, answer, asked.RegionApplied, region, true),
        !decision.nonResidentResponse);
    return "asks " + asked.Rule.alias;
  }

  CMP_RCData settings;
  Data::CMP_ProfileData answers;
};

TEST_F(ConsentRulesTest, RegionCodesCompareByCountryAndPart) {
  using enum RegionComparison;
  // The order of the arguments matters. A part of the country against the whole country is equal,
  // while the whole against a part reports the missing region. Case counts as well, so "us" is not
  // "US".
  EXPECT_EQ(CMPUtils::CompareRegion("US-CA", "US"), CountryIsEqual);
  EXPECT_EQ(CMPUtils::CompareRegion("US", "US-CA"), CountryIsEqual_MissingRegion);
  EXPECT_EQ(CMPUtils::CompareRegion("US-CA", "US-NY"), NotEqual);
  EXPECT_EQ(CMPUtils::CompareRegion("us", "US"), NotEqual);
  // A dash with nothing after it names no part, whereas a missing country throws.
  EXPECT_FALSE(CMPUtils::DoesCodeHasRegion("US-"));
  EXPECT_THROW(CMPUtils::CompareRegion("-CA", "US"), RegionFormatError);
  EXPECT_EQ(CMPUtils::isEURegion("ES-MD"), "ES");
}

TEST_F(ConsentRulesTest, TheFilterPrefersThePartOfACountryAndSurvivesBadCodes) {
  // A lists two unusable codes before US; they must be skipped without ending the search.
  const std::vector rules{Rule("A", {"", "-X", "US"}), Rule("B", {"US-CA"}),
                          Rule("C", {"EU", "JP"})};
  const auto matches = [&rules](const char* code, bool addWhenMissingRegion = false) {
    std::string aliases;
    for (const CMP_Rule& rule : FilterRulesByUserRegion_NoRegion(rules, code, addWhenMissingRegion))
      aliases += rule.alias;
    return aliases;
  };
  // A covers the whole US, but the rule for the exact part wins and stands alone.
  EXPECT_EQ(matches("US-CA"), "B");
  EXPECT_EQ(matches("US"), "A");
  // With the flag set, a rule for a part also matches a player whose part is unknown.
  EXPECT_EQ(matches("US", true), "AB");
  EXPECT_EQ(matches("FR"), "C");
  EXPECT_EQ(matches("JP"), "");
}

// Consent is asked across the Economic Area with the Union's own territories overseas and in the
// Baltic, and in the two neighbours that ask for it as well.
TEST_F(ConsentRulesTest, TheShippedRegionsOfTheEUMatchWhereTheLawAsks) {
  settings.rules = {Rule("GDPR", {"EU"})};
  for (const char* region :
       {"DE", "IS", "NO", "LI", "GB", "CH", "NO-03", "GF", "GP", "MQ", "RE", "YT", "MF", "AX"}) {
    // Without this the answer from DE would hold in the regions that follow, and they would not
    // ask.
    answers = {};
    EXPECT_EQ(StartIn(region), "asks GDPR") << region;
  }
  for (const char* region : {"US", "JP", "US-CA"}) {
    answers = {};
    EXPECT_EQ(StartIn(region), "holds EmptyRule") << region;
  }
  // With the resource gone a built-in list still answers. It has IS but lacks CH, which the
  // shipped regions include.
  Resources::Provide<ConsentRegions>(ConsentRegions::kResourceName, nullptr);
  EXPECT_EQ(CMPUtils::isEURegion("IS"), "IS");
  EXPECT_EQ(CMPUtils::isEURegion("CH"), std::nullopt);
}

TEST_F(ConsentRulesTest, AnAnswerUnderEUHoldsAtLaterStartsAndAbroad) {
  settings.rules = {Rule("GDPR", {"EU"}), Rule("CCPA", {"US-CA"})};
  EXPECT_EQ(StartIn("ES", 2), "asks GDPR");
  for (const char* region : {"ES", "ES-MD", "US-CA"}) EXPECT_EQ(StartIn(region), "holds GDPR");
  // The start in ES-MD refined the stored region, and the later one in US-CA left it alone,
  // although a CCPA rule was waiting there.
  EXPECT_EQ(answers.GetCurrentResponse().ToString(),
            "CMP Response for alias: GDPR response: 2 region: ES-MD/ES");
}

TEST_F(ConsentRulesTest, ARuleForAPartOfTheCountryIsAskedOnceThatPartIsKnown) {
  settings.rules = {Rule("CCPA", {"US-CA"})};
  EXPECT_EQ(StartIn("US"), "holds EmptyRule");
  // The start in plain US leaves no permanent answer behind, so the question stays open until the
  // part is known.
  EXPECT_FALSE(answers.GetResponseFromList("CCPA").isPermanent);
  EXPECT_EQ(StartIn("US-CA"), "asks CCPA");
  EXPECT_EQ(StartIn("US-CA"), "holds CCPA");
}

TEST_F(ConsentRulesTest, ChangedRulesLeadToAnotherAnswerOrAnotherQuestion) {
  settings.rules = {Rule("Old", {"FR"})};
  EXPECT_EQ(StartIn("FR"), "asks Old");
  settings.rules = {Rule("New", {"FR"})};
  EXPECT_EQ(StartIn("FR"), "asks New");
  settings.rules = {Rule("Old", {"FR"})};
  // The answer to Old was kept while New was in force, so it counts again without a question.
  EXPECT_EQ(StartIn("FR"), "holds Old");
  // Old still exists but no longer covers FR, so its answer does not hold there.
  settings.rules = {Rule("Old", {"DE"})};
  EXPECT_EQ(StartIn("FR"), "holds EmptyRule");
}

TEST_F(ConsentRulesTest, AnswersThatLeadToEachOtherComeToAnEnd) {
  settings.rules = {Rule("A", {"US-CA"})};
  StartIn("US-CA");
  settings.rules = {Rule("A", {"US"})};
  EXPECT_EQ(StartIn("US-CA"), "holds A");

  settings.rules = {Rule("A", {"FR"}), Rule("B", {"DE"})};
  // Each answer names the other's region beside its own, so following one to the next would go
  // round for ever. The search has to stop, here at A.
  answers = {.responses = {{"A", 1, "FR", "DE", true}, {"B", 1, "DE", "FR", true}},
             .currentResponseIndex = 0};
  EXPECT_EQ(StartIn("FR"), "holds A");
}

TEST_F(ConsentRulesTest, AVisitorRuleHoldsOnlyDuringTheVisit) {
  settings.rules = {Rule("Visitor", {"BR"}, /*forResidents=*/false)};
  EXPECT_EQ(StartIn("BR"), "asks Visitor");
  EXPECT_EQ(StartIn("BR"), "holds Visitor");
  // No rule covers AR, and the visitor's answer must not travel along as a resident's would.
  EXPECT_EQ(StartIn("AR"), "holds EmptyRule");
  EXPECT_EQ(answers.FillAndFilterRulesWithResponses(settings.rules).at(0).Response.ID(),
            "Visitor|BR");
}

TEST_F(ConsentRulesTest, DeletingAnswersKeepsTheCurrentOne) {
  // The current answer is kept by index. Deleting A moves B from 1 to 0, and the index must
  // follow; deleting B leaves none current and does not pass on to C.
  answers = {.responses = {{"A"}, {"B"}, {"C"}}, .currentResponseIndex = 1};
  answers.DeleteResponseFromList("A");
  EXPECT_EQ(answers.GetCurrentResponse().alias, "B");
  answers.DeleteResponseFromList("B");
  EXPECT_FALSE(answers.IsCurrentResponseSet());
}

TEST_F(ConsentRulesTest, ActionsAreMadeOnceAndRepeatOnlyWhenTheyMay) {
  using namespace Actions;
  const auto run = [](int repeatable, bool isNew) {
    // The flag is shared by the whole class, so each run has to start from false.
    CMP_Action_NoAds::NoAds = false;
    const auto actions =
        CMP_ActionManager::GetActionObjects({{"noads", repeatable},
                                             {"noads", 7},
                                             {"nonsense"},
                                             {.actionType = "addExtra", .parameter3 = "1,x"}},
                                            {.isNew = isNew});
    // Four entries make two actions: the second noads is a duplicate and "nonsense" is no known
    // type. The malformed list "1,x" falls back to all five ad types.
    EXPECT_EQ(actions.size(), 2u);
    EXPECT_THAT(dynamic_cast<CMP_Action_AddExtras&>(*actions.at(1)).validAdTypes,
                ElementsAre(1, 2, 3, 4, 5));
    // The action itself decides whether to act: with -1 and an old answer it is still created but
    // does nothing.
    for (const auto& action : actions) action->DoAction();
    return *CMP_Action_NoAds::NoAds;
  };
  EXPECT_TRUE(run(0, true));
  EXPECT_FALSE(run(-1, false));
  EXPECT_TRUE(run(1, false));
}

TEST_F(ConsentRulesTest, LimitedDataUseOptionsSkipWhatIsMalformed) {
  // The second entry names no region and the third lacks its last number. The two whole ones
  // remain, so US-CO moves up to index 1.
  const auto options = Actions::MetaLDUOptions::FromString(
      "META_LDU:US-CA{LDU,1,1000}|{x,1,2}|US-NY{LDU,1}|US-CO{LDU,1,1001}");
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[1].Region, "US-CO");
  EXPECT_EQ(options[1].State, 1001);
}

TEST_F(ConsentRulesTest, ThePlatformsStringsDecideWhichAdsMayBeShown) {
  // Each digit stands for one vendor, counted from 1, so this grants the 755th and no other.
  const std::string vendor = std::string(754, '0') + "1";
  OstrelUMPData data{.IABTCF_PurposeConsents = "1011",
                     .IABTCF_VendorConsents = vendor,
                     .IABTCF_PurposeLegitimateInterests = "01"};
  EXPECT_FALSE(data.CanShowNonPersonalizedAds_Google());
  // Purpose 2 has no consent, only a legitimate interest, and that counts only once the vendor has
  // one too.
  data.IABTCF_VendorLegitimateInterests = vendor;
  EXPECT_TRUE(data.CanShowPersonalizedAds_Google());
  // Takes consent from purpose 3, which personalized ads need and the others do not.
  data.IABTCF_PurposeConsents = "1001";
  EXPECT_FALSE(data.CanShowPersonalizedAds_Google());
  EXPECT_TRUE(data.CanShowNonPersonalizedAds_Google());
  // The override goes before the strings: 2 refuses although they allow, and 1 grants with no
  // strings at all.
  data.consentOverride = 2;
  EXPECT_FALSE(data.HasTrackingConsent());
  EXPECT_TRUE(OstrelUMPData{1}.CanShowPersonalizedAds_Google());
}

}  // namespace
}  // namespace quillet::OstrelCMP
