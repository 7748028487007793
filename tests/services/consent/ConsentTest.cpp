/*
 * Checks the consent question in the running game: who sees it, when the ads and the other
 * services learn the answer, and how a later start or the privacy button changes it. A test sets
 * the device's country and the remote record before the start that is to use them, answers the
 * popup, and reads from the journal which flags each service was given. Clearing the journal
 * before a step limits the check to that step. LocateIn lets the loopback server act as the
 * location service where a part of a country matters, and UsePlatform hands the question to the
 * platform's own form.
 */
#include <fmt/core.h>

#include <filesystem>

#include "DovrinLocalization/Localization.h"
#include "driver/UiItem.h"
#include "platform/desktop/LocalDeviceLibrary.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Service.h"
#include "platform/services/ConsentLibrary.h"
#include "platform/services/DeviceLibrary.h"
#include "services/consent/GoogleCMP.h"
#include "services/consent/OstrelCMPManager.h"
#include "support/FlowTest.h"
#include "support/LoopbackServer.h"

namespace quillet::OstrelCMP {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConsentTest : public FlowTest {
 protected:
  void Answer(const char* button, const char* shot = nullptr) {
    // A failed ASSERT leaves only this helper and the test runs on, so the first failure reported
    // is the one to look at.
    ASSERT_TRUE(WaitForPopUp("CMPPopUp"));
    Wait(0.5);
    if (shot) Shot(shot);
    Tap(button);
    ASSERT_TRUE(WaitUntil([] { return !IsOpen("CMPPopUp"); }));
    // Gives the answer two frames to take effect before the caller reads the journal or the
    // outcome.
    Frames(2);
  }

  // Whether the game gets to its level with no question asked.
  bool StartsUnasked() {
    // The scene is awaited first, because an empty list means nothing while the start could still
    // open a question.
    return WaitForScene("Game") && OstrelCMPManager::CMP_Popups_Opened->empty();
  }
  // The result is dereferenced without a check, so call this only once a start has settled the
  // matter.
  static const CMP_UniversalResponse& Outcome() { return *OstrelCMPManager::UniversalResponse(); }

  void OpenPrivacyChoices() {
    ReachLevel();
    Tap("Settings");
    ASSERT_TRUE(WaitForPopUp("SettingsPopUp"));
    // Lets the settings finish opening. The Tap throws DriverError if they have no Privacy button.
    Wait(0.6);
    Tap("Privacy");
  }

  // The flags that a service was given since the journal was last cleared.
  std::vector<Json> Flags(const char* service, const char* call) const {
    std::vector<Json> values;
    for (const Json& args : Calls(service, call)) values.push_back(args["value"]);
    return values;
  }

  // The first call to the ad mediation, in the journal's words.
  std::string FirstAdCall() const {
    const auto first =
        std::ranges::find_if(journal, [](const Json& line) { return line["service"] == "ads"; });
    // An empty string means that the ads were not called at all, which is what a test expects
    // while the question is open.
    return first == journal.end() ? "" : (*first)["call"].AsString();
  }

  bool Reported(const char* event) const {
    return std::ranges::any_of(Calls("analytics", "event"),
                               [event](const Json& args) { return args["name"] == event; });
  }

  void LocateIn(const char* country, const char* region) {
    // The reply has the shape of an IP location service, with a fixed date in its header. The
    // address reaches the game through the remote record, so this must run before the start that
    // is to be located.
    server.Answer(
        200,
        Json::Object({{"status", "success"}, {"countryCode", country}, {"region", region}}).Dump(),
        {{"Date", "Tue, 15 Jan 2030 12:00:00 GMT"}});
    SetRemote("TIME_REGION_CONFIG",
              Json::Object({{"endpointURL", server.Url()}, {"isURLIpApi", true}}));
  }

  void AskInGermanyToAgreeOrRefuse() {
    options.settings.country = "DE";
    // Button 1 grants and button 2 refuses. The refusal has a second action, the consent_withdrawn
    // event, by which a test can tell that the whole list of that button was carried out.
    SetRemote("CMP", Json::Parse(R"({"rules": [{"alias": "GDPR", "regionCodes": ["EU"],
        "popUpData": {"options": 2, "string_title": "<CMP_TITLE>", "string_txt": "<CMP_GDPR_TEXT>",
                      "fontSize_txt": 44, "string_button1": "<CMP_AGREE>",
                      "string_button2": "<CMP_REFUSE>"},
        "button1_actionList": [{"actionType": "MaxGDPRConsent", "parameter1": "true"}],
        "button2_actionList": [{"actionType": "MaxGDPRConsent", "parameter1": "false"},
                               {"actionType": "analytic", "parameter1": "consent_withdrawn"}]}]})"));
  }

  void UsePlatform() {
    // The same EU rule, but marked for the platform's form, so its popup data can stay empty.
    SetRemote("CMP", Json::Parse(R"({"rules": [
        {"alias": "GDPR", "handledByGoogleCMP": true, "regionCodes": ["EU"], "popUpData": {}}]})"));
  }

  // Lives as long as the fixture, so the address in the remote record stays good across restarts.
  LoopbackServer server;
};

TEST_F(ConsentTest, InTheEUARefusalComesBeforeTheAdsAndHoldsUntilItIsChanged) {
  options.settings.country = "ES";
  StartFrom(3, [](Profile& profile) { profile.Settings.ChosenLanguage = Language::German; });
  ASSERT_TRUE(WaitForPopUp("CMPPopUp"));
  Wait(3);
  // Neither Back nor a tap beside the popup may count as an answer here. If one closed it, Answer
  // below would wait for it in vain.
  driver->Back();
  driver->Tap(Vec2{5, 5});
  EXPECT_EQ(FirstAdCall(), "");
  EXPECT_THAT(Calls("bidding", "initialize"), IsEmpty());
  EXPECT_THAT(Calls("attribution", "start"), IsEmpty());
  Answer("Answer2", "consent");
  ASSERT_TRUE(WaitForScene("Game"));
  EXPECT_TRUE(Outcome().isNew && Outcome().isEUUser && !Outcome().hasConsent);
  // The refusal has to be the very first thing the ads hear, ahead of any other call to them.
  EXPECT_EQ(FirstAdCall(), "user_consent");
  EXPECT_THAT(Flags("ads", "user_consent"), ElementsAre(Json(false)));
  EXPECT_TRUE(Reported("GDPR_CMP_BUTTON2"));

  // The services are told again at each start, exactly once and with the stored refusal, while
  // isNew has gone back to false.
  for (int restart = 0; restart < 3; ++restart) {
    journal.clear();
    Restart();
    ASSERT_TRUE(StartsUnasked());
    EXPECT_THAT(Flags("ads", "user_consent"), ElementsAre(Json(false)));
    EXPECT_THAT(Flags("bidding", "consent"), ElementsAre(Json(false)));
    EXPECT_EQ(Outcome().ToString(),
              "UMP Universal Response: GDPR consent is False, eu user is: True, is new is: False");
  }

  driver->Resize({1280, 720});
  OpenPrivacyChoices();
  Answer("Answer1", "consent-wide");
  EXPECT_TRUE(CanTap("Privacy"));
  // The last restart passed on no new consent, so this one call belongs to the answer just given.
  EXPECT_THAT(Calls("attribution", "sharing"), testing::SizeIs(1));
  journal.clear();
  Restart();
  ASSERT_TRUE(StartsUnasked());
  EXPECT_THAT(Flags("ads", "user_consent"), ElementsAre(Json(true)));
}

// A consent given later may wait for the next start; a refusal may not.
TEST_F(ConsentTest, ARefusalFromThePrivacyButtonCountsAtOnce) {
  AskInGermanyToAgreeOrRefuse();
  StartFrom(3);
  Answer("Answer1");
  OpenPrivacyChoices();
  // Cleared only after the settings are open, so the flags of the start and of the first answer do
  // not count.
  journal.clear();
  Answer("Answer2");
  EXPECT_THAT(Flags("ads", "user_consent"), ElementsAre(Json(false)));
  EXPECT_THAT(Flags("bidding", "consent"), ElementsAre(Json(false)));
  ASSERT_THAT(Calls("attribution", "sharing"), testing::SizeIs(1));
  EXPECT_THAT(Calls("attribution", "sharing")[0].Dump(),
              testing::HasSubstr(R"("key":"ad_user_data","value":"0")"));
  EXPECT_TRUE(Reported("consent_withdrawn"));
  EXPECT_TRUE(Reported("GDPR_CMP_BUTTON2"));

  journal.clear();
  // The settings are still open beneath the question, so the button can be tapped again at once.
  Tap("Privacy");
  Answer("Answer1");
  EXPECT_THAT(Flags("ads", "user_consent"), IsEmpty());
  EXPECT_THAT(Flags("bidding", "consent"), IsEmpty());
}

// The refusal is on the disk in the frame that takes it, so a kill straight after cannot turn it
// back into the agreement that was given before.
TEST_F(ConsentTest, ARefusalFromThePrivacyButtonOutlivesAKill) {
  AskInGermanyToAgreeOrRefuse();
  StartFrom(3);
  Answer("Answer1");
  OpenPrivacyChoices();
  Answer("Answer2");
  Kill();
  // What follows must come from the new start alone. Had the refusal been lost, it would pass on
  // true from the first answer.
  journal.clear();
  Start();
  ASSERT_TRUE(StartsUnasked());
  EXPECT_THAT(Flags("ads", "user_consent"), ElementsAre(Json(false)));
  EXPECT_THAT(Flags("bidding", "consent"), ElementsAre(Json(false)));
}

TEST_F(ConsentTest, InTheUSOnlyAPlayerLocatedInCaliforniaIsAsked) {
  options.settings.country = "US";
  // The device gives only the country, which is not enough for a rule about California, so no rule
  // applies.
  StartFrom(3);
  ASSERT_TRUE(StartsUnasked());
  EXPECT_EQ(Outcome().alias, "EmptyRule");
  // Without a rule there is nothing to choose, so the Privacy button is missing and the tap
  // throws, which leaves the settings open.
  EXPECT_THROW(OpenPrivacyChoices(), DriverError);
  EXPECT_TRUE(IsOpen("SettingsPopUp"));

  LocateIn("US", "CA");
  Restart();
  Answer("Answer2");
  ASSERT_TRUE(WaitForScene("Game"));
  EXPECT_TRUE(Outcome().isCCPAUser && OstrelCMPManager::IsCCPAUser());
  EXPECT_THAT(Flags("ads", "do_not_sell"), ElementsAre(Json(true)));
  // The journal still holds earlier calls, so the last one is taken: it is the one that follows
  // the refusal.
  EXPECT_EQ(Calls("social", "data_processing").back().Dump(),
            R"({"options":["LDU"],"country":1,"state":1000})");

  OpenPrivacyChoices();
  // Giving the same answer again still passes it on, once to each service.
  journal.clear();
  Answer("Answer2");
  EXPECT_THAT(Flags("ads", "do_not_sell"), ElementsAre(Json(true)));
  EXPECT_THAT(Calls("social", "data_processing"), testing::SizeIs(1));
}

TEST_F(ConsentTest, AnEUDeviceWithoutARegionIsAskedOnceAndTheAnswerFindsItsCountryLater) {
  // A device that knows it is in the EU but not in which country. It has to be provided through
  // prepare, before the start looks at the region.
  struct SomewhereInTheEU : LocalDeviceLibrary {
    bool IsEU() override { return true; }
  };
  prepare = [] { ProvideService<DeviceLibrary>(std::make_shared<SomewhereInTheEU>()); };
  Start();
  Answer("Answer2");
  ASSERT_TRUE(WaitForScene("Game"));
  // The rule's own code, EU, stands in for the unknown country until a later start knows better.
  EXPECT_EQ(OstrelCMPManager::CurrentResponse().regionApplied, "EU");

  Settings().country = "PT";
  Restart();
  ASSERT_TRUE(StartsUnasked());
  // The answer is kept and its region is now the country itself, without a second question.
  EXPECT_EQ(OstrelCMPManager::CurrentResponse().ToString(),
            "CMP Response for alias: GDPR response: 2 region: PT/PT");
}

// Each has a country code of its own, which is what the device gives.
TEST_F(ConsentTest, ThePlayerIsAskedInTheUnionsOwnTerritories) {
  options.settings.country = "RE";
  Start();
  // The question from the start in RE stays open meanwhile; the loop asks only the device library,
  // which reads the country anew on each call.
  for (const char* territory : {"GF", "GP", "MQ", "RE", "YT", "MF", "AX"}) {
    Settings().country = territory;
    EXPECT_TRUE(Service<DeviceLibrary>().IsEU()) << territory;
  }
  Answer("Answer1");
  EXPECT_TRUE(Outcome().isEUUser && Outcome().hasConsent);
}

TEST_F(ConsentTest, AMalformedRegionGivesNoConsentAndStartsTheGame) {
  // Together these make a code without a country, which the comparison of regions rejects with an
  // exception. The start must catch it, report it and go on without consent.
  LocateIn("-", "CA");
  Start();
  ASSERT_TRUE(StartsUnasked());
  EXPECT_FALSE(Outcome().hasConsent);
  EXPECT_THAT(ReportedErrors(),
              testing::Contains(testing::StartsWith("CMP Failed when Managing Rules")));
}

TEST_F(ConsentTest, TheOtherWaysOutGiveTheAnswersThatTheRuleNames) {
  options.settings.country = "FR";
  // Each way out is given a different number, so the stored response tells which of them was
  // taken.
  SetRemote("CMP", Json::Parse(R"({"rules": [{"alias": "GDPR", "regionCodes": ["EU"], "popUpData": {
      "options": 3, "string_title": "<CMP_TITLE>", "string_txt": "<CMP_GDPR_TEXT>", "fontSize_txt": 76,
      "otherButton_closeButton": 2, "otherButton_androidBack": 3, "otherButton_backgroundClick": 1}}]})"));
  Start();
  Answer("Close", "consent-full");
  EXPECT_EQ(OstrelCMPManager::CurrentResponse().response, 2);

  const std::pair<Action, int> ways[] = {{[this] { driver->Back(); }, 3},
                                         {[this] {
                                            // The corner of the window lies outside the popup, so
                                            // this hits the background.
                                            driver->Tap(Vec2{2, 2});
                                          },
                                          1}};
  for (const auto& [leave, answer] : ways) {
    // Opens the question again on demand, although an answer is already stored.
    OstrelCMPManager::OnDemandRuleUpdate({});
    Wait(0.5);
    leave();
    Wait(0.5);
    EXPECT_EQ(OstrelCMPManager::CurrentResponse().response, answer);
  }
}

// Whatever the remote record says, a new player in the EU can read the question and answer it,
// also at a later start without a network, which keeps the record.
TEST_F(ConsentTest, AHostileQuestionStillHasAButtonAndATextThatFits) {
  // The last case uses the lowest and the highest int, where arithmetic on the button count or the
  // font size could overflow.
  const std::pair<const char*, const char*> questions[] = {
      {"no-buttons", R"("options": 0)"},
      {"negative-buttons", R"("options": -3)"},
      {"huge-text", R"("fontSize_txt": 500)"},
      {"enormous-text", R"("options": -2147483648, "fontSize_txt": 2147483647)"},
  };
  for (const auto& [name, fields] : questions) {
    SCOPED_TRACE(name);
    // The game has to be gone before its files are, or it could write them back. With the folder
    // empty the player is new and has no answer.
    Kill();
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
      std::filesystem::remove_all(file);
    }
    // Doubled braces are literal ones for fmt; the single pair takes the fields under test.
    SetRemote("CMP", Json::Parse(fmt::format(R"({{"rules": [{{"alias": "GDPR",
        "regionCodes": ["EU"], "popUpData": {{"string_title": "<CMP_TITLE>",
        "string_txt": "<CMP_GDPR_TEXT>", "string_button1": "<CMP_AGREE>",
        "string_button2": "<CMP_REFUSE>", {}}}}}]}})",
                                             fields)));
    options.settings.country = "DE";
    options.settings.online = true;
    // The first round fetches the record and leaves without answering. The second starts offline,
    // so its question can come only from the record that was kept.
    for (const bool online : {true, false}) {
      options.settings.online = online;
      Start();
      ASSERT_TRUE(WaitForPopUp("CMPPopUp"));
      Wait(1);
      // Back must not get round the question either, whatever the record did to its buttons.
      driver->Back();
      Wait(1);
      ASSERT_TRUE(IsOpen("CMPPopUp"));
      const Vec2 window = Screen::Size();
      const auto inWindow = [window](const UiItem& item) {
        return item.rect.x >= 0 && item.rect.y >= 0 && item.rect.x + item.rect.width <= window.x &&
               item.rect.y + item.rect.height <= window.y;
      };
      std::vector<std::string> answers;
      for (const UiItem& item : UiItem::ListAll()) {
        // A button counts only if it can be tapped and lies wholly inside the window; one pushed
        // off the edge is no way to answer.
        if (item.tappable && item.name.starts_with("Answer") && inWindow(item)) {
          answers.push_back(item.name);
        }
        if (item.name == "Description") {
          // The width is checked as well, since a text squeezed to almost nothing would also lie
          // inside the window.
          EXPECT_TRUE(inWindow(item) && item.rect.width > window.x / 2) << item.rect.width;
        }
      }
      EXPECT_THAT(answers, testing::Not(IsEmpty()));
      // Quits without an answer when online, so the next start has to ask again. Quitting on an
      // empty list also keeps back() off an empty vector and lets the remaining cases run.
      if (online || answers.empty()) {
        Shot(std::string("consent-") + name);
        Quit();
      } else {
        Tap(answers.back());
        EXPECT_TRUE(WaitForScene("Game"));
      }
    }
  }
}

// What the table lacks, or the fonts cannot draw, would read "[er2]" or nothing at all.
TEST_F(ConsentTest, TextsThatCannotBeShownGiveWayToTheShippedOnes) {
  // Adds two texts that the table has but the fonts cannot draw, as opposed to <NO_SUCH_TEXT>
  // below, which the table lacks.
  SetRemote("LOCALIZATION", Json::Parse(R"({"localizationData":
      {"Key": "EN", "<THUMBS_UP>": "\ud83d\udc4d", "<YES_HE>": "\u05db\u05df"}})"));
  SetRemote("CMP", Json::Parse(R"({"rules": [{"alias": "GDPR", "regionCodes": ["EU"],
      "popUpData": {"options": 3, "string_title": "Plain words", "string_txt": "<NO_SUCH_TEXT>",
      "string_button1": "<THUMBS_UP>", "string_button2": "<YES_HE>", "string_button3": ""}}]})"));
  options.settings.country = "DE";
  Start();
  ASSERT_TRUE(WaitForPopUp("CMPPopUp"));
  Wait(1);
  const auto texts = [] {
    std::map<std::string, std::string> shown;
    for (const UiItem& item : UiItem::ListAll()) {
      // The title's label is recognised by its path, since its own name says nothing of the popup.
      // Items that share a name overwrite each other, and the last one is kept.
      shown[item.path.ends_with("Ribbon/Label") ? "Title" : item.name] = item.text;
    }
    return shown;
  };
  auto shown = texts();
  // Proves that the text did arrive, so the shipped one on button 2 is there because of the fonts.
  ASSERT_EQ(Localization::Translate("<YES_HE>"), "\u05db\u05df");
  EXPECT_EQ(shown["Title"], Localization::Translate("<CMP_TITLE>"));
  EXPECT_EQ(shown["Description"], Localization::Translate("<CMP_GDPR_TEXT>"));
  EXPECT_EQ(shown["Answer1"], Localization::Translate("<CMP_AGREE>"));
  EXPECT_EQ(shown["Answer2"], Localization::Translate("<CMP_REFUSE>"));
  EXPECT_FALSE(shown.contains("Answer3"));
  Shot("consent-unreadable");

  // A text that can be shown is kept.
  SetRemote("CMP", Json::Parse(R"({"rules": [{"alias": "GDPR", "regionCodes": ["EU"],
      "popUpData": {"options": 3, "string_title": "<CMP_AGREE>", "string_txt": "<CMP_CCPA_TEXT>",
      "string_button1": "<CMP_DO_NOT_SELL>", "string_button2": "<CMP_AGREE>",
      "string_button3": "<CMP_REFUSE>"}}]})"));
  // The first question was left unanswered, so the restart asks again, now with the new record.
  Restart();
  ASSERT_TRUE(WaitForPopUp("CMPPopUp"));
  Wait(1);
  shown = texts();
  EXPECT_EQ(shown["Title"], Localization::Translate("<CMP_AGREE>"));
  EXPECT_EQ(shown["Description"], Localization::Translate("<CMP_CCPA_TEXT>"));
  EXPECT_EQ(shown["Answer1"], Localization::Translate("<CMP_DO_NOT_SELL>"));
  EXPECT_EQ(shown["Answer3"], Localization::Translate("<CMP_REFUSE>"));
}

TEST_F(ConsentTest, APopUpThatCannotOpenIsNoAnswer) {
  options.settings.country = "FR";
  // The settings list no popup at all, so the question has nothing to open. The start must neither
  // hang on it nor take the silence for consent.
  resourceFolder.Write("settings/AdvancedPopUpSettings.json", R"({"AdvancedPopUp": {}})");
  Start();
  ASSERT_TRUE(StartsUnasked());
  EXPECT_FALSE(Outcome().hasConsent);
}

TEST_F(ConsentTest, TheAnswerOfAnOldProfileIsTakenOver) {
  options.settings.country = "ES";
  StartFrom(2, [](Profile& profile) {
    // The profile is changed before the first start, which turns the old field into a current
    // answer, so the question does not appear.
    profile.VersionCode = 11;
    profile.GDPRAnswer = OstrelGDPR::GDPRAnswerEnum::AnswerYes;
  });
  ASSERT_TRUE(StartsUnasked());
  EXPECT_TRUE(Outcome().hasConsent);
}

TEST_F(ConsentTest, ThePlatformAsksOnceAndAWithdrawalReachesTheClassicAnswer) {
  options.settings.country = "ES";
  UsePlatform();
  StartFrom(3);
  Tap("Button0");
  ASSERT_TRUE(WaitForScene("Game"));
  EXPECT_EQ(Outcome().alias, "UMP_Response_GDPR");
  EXPECT_TRUE(Outcome().hasConsent && Outcome().isNew);
  EXPECT_TRUE(Reported("GDPR_UMP_GOOGLE_PA"));

  Restart();
  ASSERT_TRUE(WaitForScene("Game"));
  EXPECT_TRUE(Outcome().hasConsent && !Outcome().isNew);
  // The platform's verdict is also stored as a classic answer, here 1 for the agreement.
  EXPECT_EQ(OstrelCMPManager::CurrentResponse().response, 1);

  OpenPrivacyChoices();
  Wait(0.5);
  // Only what the withdrawal itself causes is read below: it reaches the bidding service at once,
  // not just at the next start.
  journal.clear();
  Tap("Button1");
  Wait(0.5);
  EXPECT_FALSE(Outcome().hasConsent);
  EXPECT_TRUE(Reported("GDPR_UMP_GOOGLE_NOADS"));
  EXPECT_THAT(Flags("bidding", "consent"), ElementsAre(Json(false)));
  journal.clear();
  Restart();
  ASSERT_TRUE(WaitForScene("Game"));
  EXPECT_THAT(Flags("bidding", "consent"), ElementsAre(Json(false)));

  // Makes the platform forget its verdict, so its own form comes up again and not the classic
  // popup.
  GoogleCMP::Debug_ResetConsent();
  Restart();
  EXPECT_TRUE(WaitForPopUp("ConsentForm"));
}

TEST_F(ConsentTest, WithoutThePlatformsVerdictTheClassicRulesDecide) {
  options.settings.country = "US";
  UsePlatform();
  for (const bool broken : {false, true}) {
    // In the first round the library is there but gives no verdict for a player in the US; in the
    // second there is no library. The classic rules find nothing for the US either way.
    if (broken) prepare = [] { ProvideService<ConsentLibrary>(nullptr); };
    Start();
    ASSERT_TRUE(StartsUnasked());
    EXPECT_EQ(Outcome().alias, "EmptyRule");
  }
}

TEST_F(ConsentTest, TheCookieNoticeIsShownInTheEUUntilItIsClosed) {
  resourceFolder.Write("settings/LinkerSettings.json",
                       R"({"CookiesAndroid": "https://terms.test"})");
  // An empty record has no rules, so no consent question gets in the way of the notice.
  SetRemote("CMP", Json::Object());
  // Goes by way of a level to the home screen, where the notice appears, and waits until Play can
  // be tapped before it looks. It must be called from a place that leads to a level.
  const auto noticeShown = [this] {
    ReachLevel();
    Tap("Home");
    EXPECT_TRUE(WaitUntil([] { return CanTap("Play"); }));
    return CanTap("CloseCookies");
  };
  StartFrom(2);
  EXPECT_FALSE(noticeShown());
  // Changed while the game runs: the next visit to the home screen has to notice it without a
  // restart.
  Settings().country = "IT";
  Tap("Play");
  EXPECT_TRUE(noticeShown());
  Shot("cookies");
  driver->Resize({1280, 720});
  Wait(0.5);
  Shot("cookies-wide");
  Tap("CookiesInfo");
  EXPECT_EQ(Calls("device", "open_url").back()["url"].AsString(), "https://terms.test");
  Tap("Play");
  // CloseCookies was not tapped here: once the page was opened and Play tapped, the notice stays
  // away.
  EXPECT_FALSE(noticeShown());
}

TEST_F(ConsentTest, TheCookieNoticeOffersNoPageThatIsOnlyAnExample) {
  SetRemote("CMP", Json::Object());
  StartFrom(2);
  Settings().country = "IT";
  ReachLevel();
  Tap("Home");
  ASSERT_TRUE(WaitUntil([] { return CanTap("Play"); }));
  EXPECT_TRUE(CanTap("CloseCookies"));
  // The link settings are the shipped ones here. The notice still appears and can be closed, but
  // offers no page to open.
  EXPECT_FALSE(CanTap("CookiesInfo"));
}

}  // namespace
}  // namespace quillet::OstrelCMP
