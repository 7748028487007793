#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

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
  int Run(std::string_view program, std::string_view arguments, std::string_view input = "") {
    folder.Write("in", input);
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME=\"$PWD\" "
        "'{}' --data data {} <in >out 2>err",
        folder.Path(), Paths::Build(program), arguments);
    return WEXITSTATUS(std::system(command.c_str()));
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
