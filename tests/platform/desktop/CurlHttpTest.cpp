/*
 * Sends real requests through CurlHttp to a small server on this machine, and checks what arrives
 * on either side and which requests are refused. Fetch() sends one request and lets frames pass
 * until its answer is in, while the server is told beforehand how to answer and records what it
 * hears. The last test does without Fetch(), because there the server has to vanish while a
 * request is still open.
 */
#include "platform/desktop/CurlHttp.h"

#include <thread>

#include "platform/engine/Strings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace quillet {
namespace {

class CurlHttpTest : public EngineTest {
 protected:
  HttpResponse Fetch(const HttpRequest& request) {
    std::vector<HttpResponse> answers;
    Service<Http>().Send(request, [&](const HttpResponse& answer) { answers.push_back(answer); });
    // The answer must not come from within Send(), but in a later frame, and exactly once.
    EXPECT_TRUE(answers.empty());
    Frames(5);
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }

  LoopbackServer server;
};

TEST_F(CurlHttpTest, CarriesHeadersAndBodiesBothWays) {
  server.Answer(404, "nothing", {{"Date", "Tue, 15 Jan 2030 12:00:00 GMT"}});
  HttpResponse answer = Fetch({server.Url("/ask?q=1"), "POST", {{"X-Kind", "test"}}, "{}"});
  EXPECT_EQ(answer.status, 404);
  EXPECT_EQ(answer.body, "nothing");
  // The server sends the name as Date, yet it is found in lower case.
  EXPECT_EQ(answer.headers["date"], "Tue, 15 Jan 2030 12:00:00 GMT");

  HttpRequest heard = server.Requests().at(0);
  EXPECT_EQ(heard.method + heard.url + heard.headers["x-kind"] + heard.body, "POST/ask?q=1test{}");
}

TEST_F(CurlHttpTest, ReadsALocalFileOnlyWhenAskedAndIsNeverRedirectedToOne) {
  const std::string file = "file://" + dataFolder.Write("values.json", "{}");
  EXPECT_TRUE(Fetch({.url = file, .mayReadFile = true}).Succeeded());
  // The same file without mayReadFile has to fail, and so does a redirect to it from a permitted
  // address.
  EXPECT_NE(Fetch({file}).error, "");
  server.Answer(302, "", {{"Location", file}});
  EXPECT_NE(Fetch({server.Url()}).error, "");
}

TEST_F(CurlHttpTest, FailsWithoutAnAddressOnSilenceAndOnTooMuch) {
  EXPECT_NE(Fetch({}).error, "");
  server.StaySilent();
  EXPECT_THAT(Fetch({.url = server.Url(), .timeoutSeconds = 0.05}).error,
              testing::HasSubstr("Timeout"));
  // One byte over the limit is enough to turn a good answer into an error.
  server.Answer(200, std::string(CurlHttp::kMostBytes + 1, 'x'));
  EXPECT_EQ(Fetch({server.Url()}).error, "The answer is too large");
}

// The host is the one that libcurl reads, which is the one it reaches.
TEST_F(CurlHttpTest, ASecretGoesInTheClearOnlyToThisMachineAndToNoUser) {
  server.Answer(200, "");
  // What remains is the colon and the port, ready to be put after other hosts.
  const std::string port = Strings::Replace(server.Url(""), "http://127.0.0.1", "");
  const std::pair<std::string, const char*> cases[] = {
      {"http://127.0.0.1" + port, ""},
      {"HTTP://LocalHost" + port + "/a?key=1", ""},
      {"http://[::1]" + port, "Couldn't connect"},  // where the server does not listen
      {"http://127.0.0.1:@127.0.0.1" + port, "names a user"},
      {"http://u@127.0.0.1" + port, "names a user"},
      {"http://127.0.0.2" + port, "not https"},
      {"http://localhost.test" + port, "not https"},
      {"127.0.0.1" + port, "cannot be read"},
  };
  for (const auto& [url, error] : cases) {
    const HttpResponse answer = Fetch({.url = url, .carriesSecret = true});
    // Every string contains the empty one, so a case without an expected text asks for no error at
    // all.
    const bool expected = *error ? Strings::Contains(answer.error, error) : answer.error.empty();
    EXPECT_TRUE(expected) << url << ": " << answer.error;
  }
  // Only the first two cases reach the server. The others that use its address are refused before
  // anything is sent.
  EXPECT_EQ(server.Requests().size(), 2u);
}

// As in the trial of the real window, whose server goes while the game still holds a connection.
TEST_F(CurlHttpTest, AServerCanGoBeforeItsClientGivesUp) {
  ProvideService<Http>(std::make_shared<CurlHttp>(/*holdsFrames=*/false));
  // Held in an optional so that the server can be destroyed before the client.
  std::optional<LoopbackServer> silent(std::in_place);
  silent->StaySilent();
  std::vector<HttpResponse> answers;
  Service<Http>().Send({silent->Url()},
                       [&](const HttpResponse& answer) { answers.push_back(answer); });
  ASSERT_TRUE(WaitUntil([&] {
    // Frames alone may pass faster than the network, so each try also waits in real time. The
    // server has to have heard the request before it goes, or no connection would be open to lose.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !silent->Requests().empty();
  }));

  silent.reset();
  ASSERT_TRUE(WaitUntil([&] { return !answers.empty(); }));
  EXPECT_FALSE(answers[0].Succeeded());
}

}  // namespace
}  // namespace quillet
