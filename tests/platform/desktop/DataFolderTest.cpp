/*
 * Runs the desktop file classes against a real folder on disk, breaking a write at a chosen step
 * or planting a folder, pipe or link where a plain file belongs. DiskFiles is driven through its
 * beforeStep hook, which can throw before a step takes place. Journal and DiskFiles results are
 * judged by what is left in the folder and by the logged lines. Obstacles are planted and removed
 * in a strict order, since each round reuses the same names.
 */
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "platform/desktop/DataFolderLock.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/Journal.h"
#include "platform/engine/Strings.h"
#include "support/EngineTest.h"

namespace quillet {
namespace {

using Step = DiskFiles::Step;
using DataFolderTest = EngineTest;

// Derives from nothing, so a handler for FileError or std::exception does not catch it, and the
// write stops as if the process had died there.
struct PowerCut {};

TEST_F(DataFolderTest, AFileIsWholeWhicheverStepFailsOrDies) {
  DiskFiles files(dataFolder.Path(), /*flush=*/true);
  const std::string path = dataFolder / "save";
  for (Step bad : {Step::kCreate, Step::kWrite, Step::kFlush, Step::kRename, Step::kFlushFolder}) {
    for (bool dies : {true, false}) {
      // The last round's hook would break this write too; without it, "old" is in place before
      // each trial.
      files.beforeStep = nullptr;
      files.Write(path, "old");
      files.beforeStep = [&](Step step, const std::string&) {
        if (step == bad) dies ? throw PowerCut() : throw FileError("The disk is full");
      };
      EXPECT_ANY_THROW(files.Write(path, "newer"));
      // The folder is flushed after the rename, so a failure there finds the new bytes already
      // under the final name. At the earlier steps the old file must be untouched.
      EXPECT_EQ(files.Read(path), bad == Step::kFlushFolder ? "newer" : "old");
    }
    // Looked at after the round that throws FileError, which must clear up its temporary file.
    // What a PowerCut leaves behind is not checked.
    EXPECT_FALSE(dataFolder.Has("save.new"));
  }
}

TEST_F(DataFolderTest, RealFailuresNameThePath) {
  const auto namesIt = testing::ThrowsMessage<FileError>(testing::HasSubstr(dataFolder.Path()));
  EXPECT_THAT([&] { Disk().Read(dataFolder / "absent"); }, namesIt);
  EXPECT_THAT([&] { Disk().Read(dataFolder.Path()); }, namesIt);
  // Nobody writes to this pipe, so an ordinary blocking open for reading would hang here instead
  // of failing.
  ASSERT_EQ(mkfifo((dataFolder / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
  EXPECT_THAT([&] { Disk().Read(dataFolder / "pipe"); }, namesIt);
  EXPECT_THAT([&] { Disk().Write(dataFolder / "absent/save", "x"); }, namesIt);
  // The parent is a plain file, so no folder can be made below it.
  EXPECT_THAT([&] { DataFolderLock(dataFolder.Write("file", "") + "/below"); }, namesIt);
  EXPECT_NO_THROW(Disk().Remove(dataFolder / "absent"));
}

TEST_F(DataFolderTest, OnlyOneCopyHoldsTheFolder) {
  const std::string folder = dataFolder / "not/yet/made";
  std::optional<DataFolderLock> first(folder);
  // Both holders are in one process, so a POSIX fcntl record lock alone, which belongs to the
  // process, would let the second in.
  EXPECT_THROW(DataFolderLock{folder}, FileError);
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{folder});
}

TEST_F(DataFolderTest, TheJournalRotatesAcrossRuns) {
  // Ten bytes short of a million; the line recorded below has 92 bytes and would take the file to
  // 1,000,082.
  const std::string old(999'990, 'x');
  dataFolder.Write("journal.jsonl", old);
  Restart();
  Service<Journal>().Record("analytics", "event", Json::Object({{"level", 3}}));

  // An unchanged size shows that the old file moved whole and the new line went into a fresh one.
  EXPECT_EQ(dataFolder.Read("journal.jsonl.1").size(), old.size());
  struct stat status {};
  ASSERT_EQ(stat((dataFolder / "journal.jsonl").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, S_IRUSR | S_IWUSR);
  EXPECT_EQ(dataFolder.Read("journal.jsonl"),
            R"({"time":"2030-01-15T12:00:00.000Z","service":"analytics","call":"event",)"
            R"("args":{"level":3}})"
            "\n");
}

// A folder in its place refuses every line, as a full disk would.
TEST_F(DataFolderTest, AJournalThatCannotBeWrittenSaysSoOnceAndGoesOnWhenItCan) {
  const auto failures = [this] {
    return std::ranges::count_if(Logged(Log::Level::kError), [](const std::string& text) {
      return Strings::Contains(text, "journal.jsonl cannot be written");
    });
  };
  const std::filesystem::path path = dataFolder / "journal.jsonl";
  Journal journal(dataFolder.Path());
  // Put there after the journal is constructed, so the refusal is met while recording.
  std::filesystem::create_directory(path);
  journal.Record("analytics", "event");
  journal.Record("analytics", "event");
  EXPECT_EQ(failures(), 1);

  std::filesystem::remove(path);
  journal.Record("analytics", "event");
  EXPECT_THAT(dataFolder.Read("journal.jsonl"), testing::HasSubstr(R"("service":"analytics")"));
  // Still one: the line that got through adds no error.
  EXPECT_EQ(failures(), 1);
}

// Should an opening wait for a pipe's reader, signals end the wait, and the test fails rather than
// hangs. They come long after the test would have ended.
class WaitBreaker {
 public:
  WaitBreaker() {
    struct sigaction action {};
    // With sa_flags left at zero there is no SA_RESTART, so a blocked open returns with EINTR. The
    // empty handler is needed because SIGALRM by default ends the process.
    action.sa_handler = [](int) {};
    sigaction(SIGALRM, &action, &old_);
    const itimerval often{.it_interval = {1, 0}, .it_value = {20, 0}};
    setitimer(ITIMER_REAL, &often, nullptr);
  }
  WaitBreaker(const WaitBreaker&) = delete;
  ~WaitBreaker() {
    const itimerval never{};
    // The timer stops before the old handler returns; otherwise a late alarm could meet the
    // default action.
    setitimer(ITIMER_REAL, &never, nullptr);
    sigaction(SIGALRM, &old_, nullptr);
  }

 private:
  struct sigaction old_ {};
};

// Another local user, or a careless one, may have put these where the game writes.
TEST_F(DataFolderTest, APipeOrALinkInPlaceOfAFileIsNeitherWaitedForNorFollowed) {
  const WaitBreaker breaker;
  const std::string elsewhere = dataFolder.Write("elsewhere", "not the game's");
  const auto plant = [&](const std::string& name, bool pipe) {
    const std::string path = dataFolder / name;
    ASSERT_EQ(
        pipe ? mkfifo(path.c_str(), S_IRUSR | S_IWUSR) : symlink(elsewhere.c_str(), path.c_str()),
        0);
  };
  DiskFiles files(dataFolder.Path(), /*flush=*/false);
  for (const bool pipe : {true, false}) {
    // This is the name the write uses for its temporary file, so the obstacle must be got out of
    // the way first.
    plant("save.new", pipe);
    files.Write(dataFolder / "save", "saved");
    EXPECT_EQ(files.Read(dataFolder / "save"), "saved");
    std::filesystem::remove(dataFolder / "save");
    plant("save", pipe);
    EXPECT_THROW(files.Read(dataFolder / "save"), FileError);
    // Removes the link itself, not the file it points to.
    std::filesystem::remove(dataFolder / "save");

    plant("journal.jsonl", pipe);
    // A new journal each round reports its own first failure: two records give one error, and two
    // rounds give the 2 expected below.
    Journal journal(dataFolder.Path());
    journal.Record("analytics", "event");
    journal.Record("analytics", "event");
    std::filesystem::remove(dataFolder / "journal.jsonl");
  }
  EXPECT_EQ(dataFolder.Read("elsewhere"), "not the game's");
  const auto lines = [this](Log::Level level, std::string_view saying) {
    return std::ranges::count_if(
        Logged(level), [&](const std::string& text) { return Strings::Contains(text, saying); });
  };
  EXPECT_EQ(lines(Log::Level::kError, "journal.jsonl cannot be written: it is not a plain file"),
            2);
  EXPECT_EQ(lines(Log::Level::kWarning, "save.new' was not a plain file"), 2);
}

}  // namespace
}  // namespace quillet
