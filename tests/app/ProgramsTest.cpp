#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Options.h"
#include "platform/desktop/DataFolderLock.h"
#include "platform/engine/Strings.h"
#include "support/Paths.h"
#include "support/TempFolder.h"

namespace quillet {
namespace {

using testing::HasSubstr;

// Runs the real programs, with no display, from a folder that is not theirs.
class ProgramsTest : public testing::Test {
 protected:
  int Run(std::string_view program, std::string_view arguments, std::string_view input = "",
          std::string_view before = "") {
    folder.Write("in", input);
    const std::string command = fmt::format(
        "cd '{}' && {} env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
        "XDG_CONFIG_HOME=\"$PWD\" '{}' --data data {} <in >out 2>err",
        folder.Path(), before, Paths::Build(program), arguments);
    return WEXITSTATUS(std::system(command.c_str()));
  }

  // Runs the driver until it has answered `command`, then sends it the signal. Its input stays open
  // meanwhile, as a player's would. Answers its exit status, or -1 when it never answered or never
  // ended: the waits only keep a fault from hanging the test.
  int RunUntilSignalled(std::string_view command, int signal) {
    constexpr int kPatienceSeconds = 120;
    int commands[2], answers[2];
    if (pipe(commands) != 0 || pipe(answers) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      dup2(commands[0], STDIN_FILENO);
      dup2(answers[1], STDOUT_FILENO);
      dup2(open((folder / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
      const std::string driver = Paths::Build("quillet-drive");
      if (chdir(folder.Path().c_str()) == 0) {
        execl(driver.c_str(), driver.c_str(), "--data", "data", nullptr);
      }
      _exit(127);
    }
    close(commands[0]);
    close(answers[1]);
    const std::string line = std::string(command) + "\n";
    pollfd answer{.fd = answers[0], .events = POLLIN};
    const bool answered = write(commands[1], line.data(), line.size()) > 0 &&
                          poll(&answer, 1, kPatienceSeconds * 1000) == 1;
    kill(child, answered ? signal : SIGKILL);
    int status = 0;
    for (int tenths = 0; waitpid(child, &status, WNOHANG) == 0; ++tenths) {
      if (tenths == kPatienceSeconds * 10) kill(child, SIGKILL);
      usleep(100'000);
    }
    close(commands[1]);
    close(answers[0]);
    return answered && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void ExpectOneLineSaying(const std::string& words) const {
    EXPECT_THAT(Strings::Split(folder.Read("err"), "\n"),
                testing::ElementsAre(HasSubstr(words), ""));
    EXPECT_EQ(folder.Read("out"), "");
  }

  TempFolder folder;
};

TEST_F(ProgramsTest, ABadOptionIsOneLineAndTouchesNothing) {
  folder.Write("broken.json", "{");
  const std::pair<const char*, const char*> cases[] = {
      {"--colour", "--colour"},           {"--size 0x5", "--size"},
      {"--set developer", "KEY=VALUE"},   {"--set volume=1", "volume"},
      {"--set ads.outcome=x", "no_fill"}, {"--config absent.json", "absent.json"},
      {"--config broken.json", "broken"}, {"--now yesterday", "--now"}};
  for (const auto& [arguments, words] : cases) {
    for (const char* program : {"quillet", "quillet-drive"}) {
      EXPECT_EQ(Run(program, arguments), 2) << program << ' ' << arguments;
      ExpectOneLineSaying(words);
    }
  }
  EXPECT_FALSE(folder.Has("data"));
}

TEST_F(ProgramsTest, NoDisplayAndAHeldFolderAreOneLineEach) {
  EXPECT_EQ(Run("quillet", ""), 1);
  ExpectOneLineSaying("no display");
  EXPECT_FALSE(folder.Has("data"));

  const DataFolderLock held(folder / "data");
  EXPECT_EQ(Run("quillet-drive", ""), 1);
  ExpectOneLineSaying("in use");
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineUntilItQuits) {
  EXPECT_EQ(Run("quillet-drive", "", "wait 1\ndance\nquit\nstate\n"), 0);
  EXPECT_THAT(Strings::Split(folder.Read("out"), "\n"),
              testing::ElementsAre(R"({"ok":true})", HasSubstr(R"("ok":false)"),
                                   R"({"ok":true,"closed":true})", ""));
}

// Another local user could put pipes and links where the game writes, were the folder open to them.
// None of them may stop the game, or take its bytes; and a signal ends it with its saves.
TEST_F(ProgramsTest, TheDataFolderIsTheOwnersAndWhatIsPlantedThereNeitherBlocksNorIsFollowed) {
  EXPECT_EQ(Run("quillet-drive", "", "quit\n", "umask 000 &&"), 0);
  struct stat status {};
  ASSERT_EQ(stat((folder / "data").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, S_IRWXU);

  const std::string elsewhere = folder.Write("elsewhere", "not the game's");
  for (const char* name : {"journal.jsonl", "ProfileFile.dat.new", "temp_ProfileFile.dat.new"}) {
    ASSERT_EQ(mkfifo((folder / "data/" + name).c_str(), S_IRUSR | S_IWUSR), 0);
  }
  for (const char* name : {"SessionFile.dat.new", "temp_SessionFile.dat.new"}) {
    ASSERT_EQ(symlink(elsewhere.c_str(), (folder / "data/" + name).c_str()), 0);
  }
  EXPECT_EQ(RunUntilSignalled("wait 3", SIGTERM), 0);
  EXPECT_EQ(folder.Read("elsewhere"), "not the game's");
  for (const char* name : {"ProfileFile.dat", "temp_SessionFile.dat"}) {
    EXPECT_EQ(lstat((folder / "data/" + name).c_str(), &status), 0) << name;
    EXPECT_TRUE(S_ISREG(status.st_mode)) << name;
  }
  const std::string said = folder.Read("err");
  EXPECT_EQ(std::ranges::count(said, '\n'), 5) << said;
  EXPECT_THAT(said, HasSubstr("journal.jsonl cannot be written: it is not a plain file"));
}

TEST_F(ProgramsTest, ASettingOnTheCommandLineOutranksTheFile) {
  // The file starts with a byte-order mark, as some editors write it.
  const std::string file = folder.Write("config.json",
                                        "\xEF\xBB\xBF"
                                        R"({"device.language": "fr", "device.online": false})");
  const char* argv[] = {"", "--set", "device.language=de", "--config", file.c_str(), "--data=d"};
  const HostSettings settings = Options::Parse(Program::kGame, std::size(argv), argv)->settings;
  EXPECT_EQ(settings.language, "de");
  EXPECT_FALSE(settings.online);
}

}  // namespace
}  // namespace quillet
