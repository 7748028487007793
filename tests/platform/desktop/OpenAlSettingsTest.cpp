/*
 * Checks when the game's own OpenAL settings folder is offered, and where in the search path it
 * goes. FoldersOfferingSettings gives a colon-separated list of folders, or nullopt when a
 * settings file already sets the period size or count; OpenAlSettingsFiles names the files to look
 * in, from the variables and a folder.
 */
#include "platform/desktop/OpenAlSettings.h"

#include <gmock/gmock.h>

#include <map>

#include "support/TempFolder.h"

namespace quillet {
namespace {

TEST(OpenAlSettingsTest, OfferedOnlyWhenNoFileChoosesTheUpdates) {
  // A setting counts in any section and with spaces before it, but not when commented out or when
  // its name is merely the start of a longer one.
  const struct {
    const char* settings;
    bool offered;
  } cases[] = {
      {"", true},
      {"[general]\n#period_size = 1024\n# periods = 3\nfrequency = 48000\n", true},
      {"[general]\nperiod_size = 512\n", false},
      {"[No Output]\n  periods=4\n", false},
      {"[general]\nperiod_size_of_something = 3\n", true},
  };
  for (const auto& [settings, offered] : cases) {
    const TempFolder folder;
    // A file that does not exist is passed over and the next one is still read.
    const std::vector<std::filesystem::path> files = {folder / "missing.conf",
                                                      folder.Write("alsoft.conf", settings)};
    EXPECT_EQ(FoldersOfferingSettings("/game", files, std::nullopt).has_value(), offered)
        << settings;
  }
}

TEST(OpenAlSettingsTest, TheGamesFolderIsTheSystemsLeastPreferred) {
  // With no list given, /etc/xdg stands in as the XDG default, so that naming the game's folder
  // does not hide it.
  EXPECT_EQ(FoldersOfferingSettings("/game", {}, std::nullopt), "/etc/xdg:/game");
  EXPECT_EQ(FoldersOfferingSettings("/game", {}, "/first:/second"), "/first:/second:/game");
}

TEST(OpenAlSettingsTest, ThePlayersOwnFilesAreRead) {
  const TempFolder home;
  std::map<std::string, std::string> variables = {{"HOME", home.Path()}};
  const Variable variable = [&](const char* name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(found->second);
  };
  const auto offered = [&] {
    return FoldersOfferingSettings("/game", OpenAlSettingsFiles(variable, home / "bin"),
                                   std::nullopt)
        .has_value();
  };
  const char kChosen[] = "period_size = 256\n";
  for (const char* file : {".alsoftrc", ".config/alsoft.conf", "bin/alsoft.conf", "named.conf",
                           "system/alsoft.conf"}) {
    const std::string path = home.Write(file, kChosen);
    variables["ALSOFT_CONF"] = home / "named.conf";
    // The first folder is never made, so the file is found only if the whole list is searched.
    variables["XDG_CONFIG_DIRS"] = home / "other:" + home / "system";
    EXPECT_FALSE(offered()) << file;
    // Each file must be enough by itself, so it goes before the next is tried.
    std::filesystem::remove(path);
  }
  EXPECT_TRUE(offered());

  // OpenAL reads the user's folder of settings instead of ~/.config when one is named.
  home.Write(".config/alsoft.conf", kChosen);
  variables["XDG_CONFIG_HOME"] = home / "elsewhere";
  EXPECT_TRUE(offered());
  home.Write("elsewhere/alsoft.conf", kChosen);
  EXPECT_FALSE(offered());
}

}  // namespace
}  // namespace quillet
