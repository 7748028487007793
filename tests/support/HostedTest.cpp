/*
 * Gives the fixtures their waiting and their record of what happened. Waits count frames at 60 a
 * second and run them through the virtual Frames, which each fixture supplies. Watch, called at
 * each start once the services exist, copies journal lines and log messages into the fixture, and
 * the query methods filter those copies.
 */
#include "support/HostedTest.h"

#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/HostSettings.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Service.h"

namespace quillet {
namespace {

// Rounds to the nearest frame: 1.5 s is 90 frames, and 0.01 s, or 0.6 of a frame, is 1.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * 60)); }

}  // namespace

// A logged exception fails the test, even if nothing else does. A test that expects one has to
// remove it with TakeExceptions first.
HostedTest::~HostedTest() { EXPECT_THAT(TakeExceptions(), testing::IsEmpty()); }

void HostedTest::Wait(double seconds) { Frames(FramesIn(seconds)); }

bool HostedTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before each frame and once more after the last, so a wait of 0 s still
  // tests it once and runs no frame.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    Frames();
  }
  return true;
}

std::vector<Json> HostedTest::Calls(std::string_view service, std::string_view call) const {
  std::vector<Json> calls;
  for (const Json& line : journal) {
    if (line["service"] == service && line["call"] == call) calls.push_back(line["args"]);
  }
  return calls;
}

std::vector<std::string> HostedTest::CrashTexts(std::string_view call,
                                                std::string_view member) const {
  std::vector<std::string> texts;
  for (const Json& args : Calls("crash", call)) texts.push_back(args[member].AsString());
  return texts;
}

std::vector<std::string> HostedTest::ReportedErrors() const {
  return CrashTexts("error", "message");
}
std::vector<std::string> HostedTest::Breadcrumbs() const { return CrashTexts("log", "line"); }

std::vector<std::string> HostedTest::Logged(Log::Level level) const {
  std::vector<std::string> texts;
  for (const Message& message : log_) {
    if (message.level == level) texts.push_back(message.text);
  }
  return texts;
}

std::vector<std::string> HostedTest::TakeExceptions() {
  auto exceptions = Logged(Log::Level::kException);
  // Only the exceptions go; other levels stay in the log. A second call returns just what has been
  // logged since.
  std::erase_if(log_, [](const Message& each) { return each.level == Log::Level::kException; });
  return exceptions;
}

HostSettings& HostedTest::Settings() { return Service<HostSettings>(); }
// The cast throws if the Files service is of another type.
DiskFiles& HostedTest::Disk() { return dynamic_cast<DiskFiles&>(Service<Files>()); }

// Nothing is cleared here, so after a restart the entries of the earlier run are still there.
void HostedTest::Watch() {
  Service<Journal>().onRecorded.Add([this](const Json& line) { journal.push_back(line); });
  Log::OnMessage().Add([this](Log::Level level, std::string_view text) {
    log_.push_back({level, std::string(text)});
  });
}

}  // namespace quillet
