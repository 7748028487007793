/*
 * Tests the Gemini client against a loopback HTTP server, and its request body and model lookup
 * without one. The fixture starts the game and points the static defaults of GeminiCallParameters
 * at that server, so a call without its own endpoint goes there. Call turns the callback into a
 * return value by running frames until it arrives. The tests then look at the result, the requests
 * the server has kept and the journal.
 */
#include "platform/engine/Strings.h"
#include "services/llm/GeminiUtils.h"
#include "services/llm/OstrelGeminiManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace quillet {
namespace {

using testing::HasSubstr;
using testing::Not;

class GeminiTest : public GameTest {
 protected:
  GeminiTest() {
    Start();
    GeminiCallParameters::SetBaseAddress(server.Url(""));
    // The '&' has to be escaped in the query, where the key is expected as SECRET%261. Left as it
    // is, it would end the parameter after SECRET.
    GeminiCallParameters::SetDefaultApiKey("SECRET&1");
  }

  GeminiCallResults Call(GeminiCallParameters parameters) {
    std::optional<GeminiCallResults> results;
    OstrelGeminiManager::CallPrompt(parameters,
                                    [&](const GeminiCallResults& given) { results = given; });
    // An ASSERT cannot stand in a function that returns a value. If no answer comes, value() below
    // throws and ends the test.
    EXPECT_TRUE(WaitUntil([&] { return results.has_value(); }));
    return results.value();
  }

  LoopbackServer server;
};

TEST_F(GeminiTest, SendsAPromptAndReadsTheAnswer) {
  // The reply is padded and fenced as a whole, its text is fenced again in lower case, and the
  // token details begin with a bare 7. The last must not spoil the list: it still takes index 0,
  // so the count of 3 is read at index 1.
  server.Answer(200, R"(  ```JSON
      {"candidates": [{"content": {"parts": [{"text": "```json\n[1, 2]\n```"}]}}],
       "usageMetadata": {"promptTokensDetails": [7, {"modality": "TEXT", "tokenCount": 3}]}}
      ```)");
  const GeminiCallResults results = Call(GeminiCallParameters("Two \"numbers\""));
  ASSERT_TRUE(results.Success);
  EXPECT_EQ(results.Response()->GetDefaultResponse(), "[1, 2]");
  EXPECT_EQ(results.Response()->usageMetadata.promptTokensDetails.at(1).tokenCount, 3);

  const HttpRequest request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, "/v1beta/models/gemini-2.5-flash:generateContent?key=SECRET%261");
  // The whole body is compared, so this also shows that no generationConfig is sent when no
  // thinking is asked for.
  EXPECT_EQ(request.body, R"({"contents":[{"parts":[{"text":"Two \"numbers\""}]}]})");
}

TEST_F(GeminiTest, FailuresAreResultsThatNeverHoldTheKey) {
  server.Answer(403, "<html>No</html>");
  const GeminiCallResults refused = Call(GeminiCallParameters("Hello"));
  EXPECT_EQ(refused.StatusCode, 403);
  EXPECT_EQ(refused.ResponseText, "<html>No</html>");
  EXPECT_FALSE(refused.Response());

  for (const GeminiCallResults& results :
       {refused, Call(GeminiCallParameters()),
        Call(GeminiCallParameters("Hello").withEndpointURL("nowhere?key=SECRET")),
        Call(GeminiCallParameters("Hello").withEndpointURL("http://127.0.0.1:1/"))}) {
    EXPECT_FALSE(results.Success);
    // One endpoint carries SECRET in its own query, so an error that quoted the address in full
    // would fail here.
    EXPECT_THAT(results.Error, testing::AllOf(Not(""), Not(HasSubstr("SECRET"))));
  }
  // The one request is the refused call. The missing prompt, the malformed address and port 1 fail
  // without reaching this server.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_THAT(Call(GeminiCallParameters("Hello").withEndpointURL("http://gen.test/v1/m")).Error,
              HasSubstr("not https"));
  Wait(1);
  // The line about the body must be there, which keeps the two negative checks from passing on an
  // empty journal.
  EXPECT_THAT(Json::Array(journal).Dump(),
              testing::AllOf(HasSubstr("[GEMINI] Body is"), Not(HasSubstr("SECRET")),
                             Not(HasSubstr("Hello"))));
}

// What comes before '@' names a user, and the host is what follows it: here the server, which a
// plain request would reach with the key.
TEST_F(GeminiTest, TheKeyGoesInTheClearOnlyToThisMachine) {
  // Without its scheme, the server's address can follow an '@'. A check that only compared the
  // start of the endpoint with a local name would let all three through.
  const std::string server = Strings::Replace(this->server.Url("/v1"), "http://", "");
  for (const std::string& endpoint :
       {"http://127.0.0.1:@" + server, "http://localhost:x@" + server, "http://[::1]:@" + server}) {
    const GeminiCallResults results = Call(GeminiCallParameters("Hi").withEndpointURL(endpoint));
    EXPECT_THAT(results.Error, testing::AllOf(HasSubstr("user"), Not(HasSubstr("SECRET"))))
        << endpoint;
  }
  EXPECT_THAT(this->server.Requests(), testing::IsEmpty());
}

TEST_F(GeminiTest, ThinkingIsAskedForInTheModelsOwnTerms) {
  // A missing budget becomes 2000 at Medium, and a given one of 50 stands for "prose", which must
  // not pass for "pro". The real 2.5 pro gets 128 even at None, whatever its letter case. The 3
  // flash model takes a named level and ignores the budget. "null" means that the body holds no
  // thinking settings.
  const struct {
    const char* model;
    ThinkingLevel level;
    std::optional<int> budget;
    const char* config;
  } cases[] = {
      {"gemini-2.5-flash", ThinkingLevel::Medium, {}, R"({"thinkingBudget":2000})"},
      {"gemini-3-flash-preview", ThinkingLevel::Medium, 50, R"({"thinkingLevel":"medium"})"},
      {"Gemini-2.5-PRO", ThinkingLevel::None, 50, R"({"thinkingBudget":128})"},
      {"gemini-2.5-prose", ThinkingLevel::High, 50, R"({"thinkingBudget":50})"},
      {"gemini-3-pro", ThinkingLevel::None, 50, "null"},
      {"other", ThinkingLevel::High, {}, "null"},
  };
  for (const auto& [model, level, budget, config] : cases) {
    const std::string body = OstrelGeminiManager::BuildRequestBody(
        GeminiCallParameters("", level, budget).withModel(model));
    EXPECT_EQ(Json::Parse(body)["generationConfig"]["thinkingConfig"].Dump(), config) << model;
  }
  // The name is found inside a longer address: neither the "x/" before it nor the query after it
  // belongs to the match.
  EXPECT_EQ(GeminiUtils::GetGeminiPredictedModel("x/models/gemini-2.5-flash?a")->Name,
            "models/gemini-2.5-flash");
}

}  // namespace
}  // namespace quillet
